#pragma once

#include <optional>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/offscreen_context.h"
#include "playtest/bot.h"
#include "playtest/event_tape.h"
#include "playtest/screen_reader.h"

namespace kestrow::playtest {

struct Stats {
  int nodes = 0;
  int draws = 0;
  int triangles = 0;  ///< In view: without those of the shadow map.
  double rssMib = 0;
};

/// The real game off screen, on a virtual clock, as fast as it goes. Whatever cannot be done throws, with a
/// message for the person who wrote the script. Positions are virtual-screen units.
class Driver {
 public:
  /// Without a data folder it plays in a temporary one.
  explicit Driver(GameOptions options = {});
  /// Quits the game as closing its window would.
  ~Driver();

  /// Saved values, as JSON. Before the first frame, Set presets them.
  void Set(std::string_view key, std::string_view json);
  std::string Get(std::string_view key) const;
  /// From now on, appends to `file` a JSON array of the keys' values as each flush leaves them, starting with
  /// their values now: every state that a kill could leave on disk, one line each.
  void RecordCommits(const std::string& file, std::vector<std::string> keys);
  /// Overrides a remote value. The game reads most of them once, as it starts: call it before the first
  /// frame.
  void Remote(const std::string& key, std::string_view json);
  /// Chooses a local service's outcomes, at any time: `Service("ads", R"({"auto": "finish"})")`.
  void Service(const std::string& name, std::string_view json);
  /// What went to the services, and the sounds that started, since the last call.
  std::vector<OutgoingCall> Events() { return events_.Take(); }
  void SetClock(std::string_view isoTime);
  void AdvanceClock(double seconds);

  void Frame();
  void Wait(float seconds);
  /// Runs frames until the condition holds; false if it never did.
  bool WaitFor(const std::function<bool()>& condition, float seconds);
  /// Runs frames until the named node can be touched.
  void Until(std::string_view name, float seconds = 30);

  /// Aims at the node's centre, and refuses if something else would get the touch.
  void Tap(std::string_view name);
  void Tap(Vec2 at);
  void Down(Vec2 at);
  void Move(Vec2 to, float seconds = 0);
  void Up();
  void Press(Key key);
  void Type(std::string_view text);
  void SetFocus(bool hasFocus);
  /// Seeded random taps, double taps, drags and Back presses.
  void Monkey(float seconds);

  /// Declines every offer and wins any level on the way, until the home page is idle.
  void Home();
  /// The open level's bot plays, past the captain and the ads, until an end panel can be touched.
  void Play(Goal goal);
  /// The same, but for no longer than this. The bot then goes on through whatever frames are run.
  void PlayFor(Goal goal, float seconds);

  /// Sets the open level's bot playing. It goes on through whatever frames are run afterwards.
  void StartBot(Goal goal);
  void StopBot();

  /// Draws the world as it stands, without running a frame.
  Bitmap Shot();
  /// One picture of `frames` shots spread over that time.
  Bitmap Film(float seconds, int frames);
  Stats Measure();
  /// Returns once the last pixel is there.
  void DrawAndFinish();
  /// Hands this frame over as the window's game thread does: returns once the frame before is filled and
  /// read back.
  void DrawAsTheWindowDoes();

  void Quit() { game_.Quit(); }

  /// These fire round each frame that the driver runs.
  Event<> beforeFrame;
  Event<> afterFrame;

 private:
  void Send(InputEvent event);
  void Draw();
  void AwaitLevel();

  TemporaryFolder temporary_;
  std::optional<OffscreenContext>
      context_;  ///< Opened by the first picture; it outlives the game's GL objects.
  Game game_;
  EventTape events_;
  RandomSource monkeyRandom_;
  Handle<Bot> bot_;
  bool hasRun_ = false;  ///< Whether a frame has run.
};

}  // namespace kestrow::playtest
