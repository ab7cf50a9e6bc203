/*
 * Runs the game frame by frame on a virtual clock and feeds it input, saved values, service
 * outcomes and bots. Waiting, tapping and typing all come down to Frame, which fires beforeFrame
 * and afterFrame round one engine frame. Input goes through Send, which queues an event and runs
 * frames until the queue is empty or its limit is reached. So time passes in the game with every
 * gesture, and a bot that has been started plays on meanwhile.
 */
#include "playtest/driver.h"

#include <fstream>
#include <memory>

#include "core/persistence/saved_values.h"
#include "engine/frame/time.h"
#include "engine/scene/scenes.h"
#include "platform/local/local_services.h"
#include "platform/time/virtual_clock.h"

namespace kestrow::playtest {
namespace {

GameOptions OffScreen(GameOptions options, const TemporaryFolder& temporary) {
  if (options.dataFolder.empty()) options.dataFolder = temporary.Path();
  options.virtualClock = true;
  return options;
}

// The cast holds because OffScreen turns the virtual clock on, whatever options the caller gave.
VirtualClock& GameClock() { return static_cast<VirtualClock&>(*Platform::Current().clock); }

int FramesIn(float seconds) { return RoundToInt(seconds * kFramesPerSecond); }

}  // namespace

// temporary_ is declared before game_, so its folder exists when OffScreen asks for the path, and
// outlives the game. The inverted seed keeps the monkey's seed different from the engine's.
Driver::Driver(GameOptions options)
    : game_(OffScreen(options, temporary_)), monkeyRandom_(~options.engine.seed) {}

Driver::~Driver() { Quit(); }

void Driver::Set(std::string_view key, std::string_view json) {
  saved_values::Set(key, Record::Parse(json, std::string(key)));
}

std::string Driver::Get(std::string_view key) const { return saved_values::Get(key); }

void Driver::RecordCommits(const std::string& file, std::vector<std::string> keys) {
  // Shared, because the lambda is copied when it is handed to the store, and a stream cannot be
  // copied.
  auto log = std::make_shared<std::ofstream>(file, std::ios::app);
  if (!*log) throw std::invalid_argument(fmt::format("cannot write to \"{}\"", file));
  const auto record = [log, keys = std::move(keys)] {
    *log << '[';
    // Joined without quoting, as the values are JSON text already: 1 and true make the line
    // [1,true].
    for (std::size_t i = 0; i < keys.size(); ++i) *log << (i ? "," : "") << saved_values::Get(keys[i]);
    *log << "]\n" << std::flush;
  };
  record();
  game_.platform.store.WatchFlushes(record);
}

void Driver::Remote(const std::string& key, std::string_view json) {
  game_.platform.local->remoteConfig.Override(key, Record::Parse(json, key));
}

void Driver::Service(const std::string& name, std::string_view json) {
  game_.platform.local->Configure(name, Record::Parse(json, name));
}

void Driver::SetClock(std::string_view isoTime) {
  const std::optional<DateTime> utc = GameClock().ParseUtc(isoTime);
  if (!utc) throw std::invalid_argument(fmt::format("\"{}\" is not an ISO 8601 time", isoTime));
  GameClock().SetUtc(*utc);
}

void Driver::AdvanceClock(double seconds) { GameClock().Advance(TimeSpan::FromSeconds(seconds)); }

void Driver::Frame() {
  hasRun_ = true;
  beforeFrame.Fire();
  game_.engine.Frame();
  afterFrame.Fire();
}

void Driver::Wait(float seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame and once after the last. With two frames allowed it
  // is tested three times; with zero seconds, once and without running a frame.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Until(std::string_view name, float seconds) {
  if (WaitFor([name] { return CanTouch(name); }, seconds)) return;
  throw std::runtime_error(fmt::format("after {} s, {}", seconds, AimAt(name).obstacle));
}

void Driver::Send(InputEvent event) {
  InputQueue::Current().Push(std::move(event));
  // A bot that is dragging adds an event in every frame, so the queue may never run empty.
  constexpr int kMostFrames = 4;
  for (int i = 0; i < kMostFrames && !InputQueue::Current().IsEmpty(); ++i) Frame();
}

void Driver::Tap(std::string_view name) {
  const Aim aim = AimAt(name);
  if (!aim.IsClear()) throw std::runtime_error(aim.obstacle);
  Tap(aim.point);
}

void Driver::Tap(Vec2 at) {
  Down(at);
  Frame();
  Up();
}

void Driver::Down(Vec2 at) { Send({InputEvent::Kind::Down, at}); }

void Driver::Move(Vec2 to, float seconds) {
  const Vec2 from = Pointer::Position();
  const int frames = std::max(FramesIn(seconds), 1);
  // Each step runs at least one frame, since Send has just filled the queue. Zero seconds makes a
  // single step straight to the target.
  for (int i = 1; i <= frames; ++i) Send({InputEvent::Kind::Move, Lerp(from, to, 1.0f * i / frames)});
}

void Driver::Up() { Send({InputEvent::Kind::Up, Pointer::Position()}); }

void Driver::Press(Key key) { Send({.kind = InputEvent::Kind::Key, .key = key}); }

// As a keyboard does it: a letter is a key press as well as text.
void Driver::Type(std::string_view text) {
  // Steps through whole UTF-8 characters by taking in the continuation bytes, those of the form
  // 10xxxxxx. "aé" is three bytes: the first pass sends "a" from byte 0, the second sends "é" from
  // bytes 1 and 2 as one text event.
  for (std::size_t at = 0, end = 1; at < text.size(); at = end++) {
    while (end < text.size() && (text[end] & 0xc0) == 0x80) ++end;
    // isalnum and toupper are undefined for negative values, which a plain char above 0x7f may
    // have.
    const auto first = static_cast<unsigned char>(text[at]);
    if (std::isalnum(first)) Press(Key{std::toupper(first)});
    Send({.kind = InputEvent::Kind::Text, .text = std::string(text.substr(at, end - at))});
  }
}

void Driver::SetFocus(bool hasFocus) {
  game_.engine.SetFocus(hasFocus);
  Frame();
}

void Driver::StartBot(Goal goal) {
  // A bot already playing to this goal is left alone, so its routine does not start over; another
  // goal replaces it.
  if (bot_ && bot_->goal == goal) return;
  StopBot();
  bot_ = Bot::StartForOpenLevel(goal);
}

void Driver::StopBot() {
  if (bot_) bot_->GetNode().DestroyNow();
}

}  // namespace kestrow::playtest
