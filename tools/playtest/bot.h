#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/base/handle.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"

namespace kestrow::playtest {

enum class Goal { Win, Lose };

/// Plays one level. It may read whatever it likes of the level, but acts only through the pointer. It lives
/// in the level's scene, so it stands still during an ad and goes when the level does.
class Bot : public Component {
 public:
  /// Throws when no open scene has a bot.
  static Bot& StartForOpenLevel(Goal goal);
  static bool HasOneForOpenLevel();
  /// Whether the open scene with a bot is one that starts itself, which no level type loads.
  static bool HasOneForSceneOfItsOwn();

  Goal goal = Goal::Win;

 protected:
  /// To lose is to play as badly as the level allows.
  virtual Routine Play() = 0;

  bool WantsToWin() const { return goal == Goal::Win; }

  /// One of the level's components; throws when it has none. It is looked for once for as long as it lives:
  /// bots ask every frame, and searching the scene each time would count against the game's own logic.
  template <class T>
  T& Level() const {
    Handle<Object>& known = known_[typeid(T)];
    if (T* alive = dynamic_cast<T*>(known.Get())) return *alive;
    T* found = GetNode().GetScene().Top().template Find<T>(Among::All);
    if (!found) throw std::logic_error("the level has no " + TypeName(typeid(T)));
    known = found;
    return *found;
  }

  /// Waits until the named node can be touched, and taps it.
  Routine Tap(std::string name);
  Routine TapAt(Vec2 at);
  /// Presses, moves at an even pace over real seconds, and lets go.
  Routine Drag(Vec2 from, Vec2 to, float seconds);

  // The game sees each of these in the next frame.
  void Down(Vec2 at);
  void MoveTo(Vec2 at);
  void Up();

 private:
  void OnStart() override { StartRoutine(Play()); }
  void OnDestroy() override;

  Vec2 finger_;
  bool pressing_ = false;
  mutable std::unordered_map<std::type_index, Handle<Object>> known_;
};

void RegisterBot(std::string scene, std::function<Bot&(Node&)> add);
/// For a scene that starts itself, without the level loader: the driver plays it without a level open.
void RegisterBotOfItsOwnScene(std::string scene, std::function<Bot&(Node&)> add);
/// For a test that puts a scene of its own in a level's place.
void ForgetBot(const std::string& scene);

/// Names a level's bot, from the bot's own file: `const BotFor<LuggageBot> kBot("Level_AirportBaggage");`
template <class T>
struct BotFor {
  explicit BotFor(std::string scene) {
    RegisterBot(std::move(scene), [](Node& node) -> Bot& { return node.Add<T>(); });
  }
};

/// The same for a scene of its own: `const BotOfItsOwnSceneFor<BusPuzzleBot> kBot{"BusColourPuzzle"};`
template <class T>
struct BotOfItsOwnSceneFor {
  explicit BotOfItsOwnSceneFor(std::string scene) {
    RegisterBotOfItsOwnScene(std::move(scene), [](Node& node) -> Bot& { return node.Add<T>(); });
  }
};

}  // namespace kestrow::playtest
