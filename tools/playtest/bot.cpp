/*
 * Keeps two registries, bot factories by scene name and the names of scenes that start themselves,
 * and turns a bot's gestures into queued pointer events. Starting a bot finds an open scene that
 * has a factory and adds the bot under a new root there. Tap and Drag are coroutines built on
 * Down, MoveTo and Up, which share the finger's last position.
 */
#include "playtest/bot.h"

#include <set>

#include "app/scene_catalogue.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "playtest/screen_reader.h"

namespace kestrow::playtest {
namespace {

std::map<std::string, std::function<Bot&(Node&)>>& BotsByScene() {
  // Built on first use, because constants in other files may register bots before this file's own
  // statics would be ready.
  static std::map<std::string, std::function<Bot&(Node&)>> bots;
  return bots;
}

std::set<std::string>& ScenesOfTheirOwn() {
  static std::set<std::string> scenes;
  return scenes;
}

/// A scene's bot goes by what the scene is, whatever table name the running scene set built it under.
std::string BotNameOf(const Scene& scene) { return SceneBuiltAs(scene.Name()); }

Scene* OpenLevel() {
  for (Scene* scene : Scenes::All()) {
    if (BotsByScene().contains(BotNameOf(*scene))) return scene;
  }
  return nullptr;
}

}  // namespace

void RegisterBot(std::string scene, std::function<Bot&(Node&)> add) {
  // emplace keeps the first factory when a scene is registered twice.
  BotsByScene().emplace(std::move(scene), std::move(add));
}

void RegisterBotOfItsOwnScene(std::string scene, std::function<Bot&(Node&)> add) {
  ScenesOfTheirOwn().insert(scene);
  RegisterBot(std::move(scene), std::move(add));
}

void ForgetBot(const std::string& scene) {
  BotsByScene().erase(scene);
  ScenesOfTheirOwn().erase(scene);
}

bool Bot::HasOneForOpenLevel() { return OpenLevel() != nullptr; }

bool Bot::HasOneForSceneOfItsOwn() {
  const Scene* open = OpenLevel();
  return open && ScenesOfTheirOwn().contains(BotNameOf(*open));
}

Bot& Bot::StartForOpenLevel(Goal goal) {
  Scene* level = OpenLevel();
  if (!level) throw std::runtime_error("no level is open");
  Bot& bot = BotsByScene().at(BotNameOf(*level))(level->AddRoot("Bot"));
  bot.goal = goal;
  return bot;
}

Routine Bot::Tap(std::string name) {
  // The name is a by-value parameter, kept in the coroutine's frame, so the reference stays valid
  // across the wait.
  co_await Until([&name] { return CanTouch(name); });
  co_await TapAt(AimAt(name).point);
}

Routine Bot::TapAt(Vec2 at) {
  Down(at);
  co_await RealSeconds(0.05f);
  Up();
  co_await NextFrame();
}

Routine Bot::Drag(Vec2 from, Vec2 to, float seconds) {
  Down(from);
  // At least one step, so a drag of zero seconds still moves to its end.
  const int frames = std::max(RoundToInt(seconds * kFramesPerSecond), 1);
  for (int i = 1; i <= frames; ++i) {
    co_await NextFrame();
    MoveTo(Lerp(from, to, 1.0f * i / frames));
  }
  co_await NextFrame();
  Up();
  co_await NextFrame();
}

void Bot::Down(Vec2 at) {
  pressing_ = true;
  InputQueue::Current().Push({InputEvent::Kind::Down, finger_ = at});
}

void Bot::MoveTo(Vec2 at) { InputQueue::Current().Push({InputEvent::Kind::Move, finger_ = at}); }

void Bot::Up() {
  pressing_ = false;
  InputQueue::Current().Push({InputEvent::Kind::Up, finger_});
}

void Bot::OnDestroy() {
  // A bot destroyed in mid-press lifts its finger, or the game would go on seeing it held.
  if (pressing_) Up();
}

}  // namespace kestrow::playtest
