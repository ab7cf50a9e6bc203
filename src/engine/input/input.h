#pragma once

#include <deque>
#include <string>

#include "engine/base/current.h"
#include "engine/math/vector.h"

namespace kestrow {

/// Letter and digit keys are their capital character: `Key{'U'}`.
enum class Key { Space = ' ', Back = 256, Enter, Backspace, Delete, Left, Right, Home, End };

/// The primary pointer (first touch or left button) in virtual-screen units. UI does not hide it.
class Pointer {
 public:
  /// WentDown and IsHeld are both true in the frame of the press. A press or release that falls in a
  /// frame without a physics step is shown to the steps of the next one.
  static bool WentDown();
  static bool IsHeld();
  static bool WentUp();
  static Vec2 Position();
  /// Movement since the last frame; zero in the frame of a press.
  static Vec2 Delta();
  /// Wheel notches this frame; positive is away from the player.
  static float Wheel();
};

class Keyboard {
 public:
  static bool WentDown(Key key);
  /// UTF-8 typed this frame.
  static const std::string& Typed();
};

struct InputEvent {
  enum class Kind { Move, Down, Up, Wheel, Key, Text };

  Kind kind;
  Vec2 position;  ///< Move, Down and Up.
  float wheel = 0;
  Key key{};
  std::string text;
};

/// Turns the events of the window or the driver into each frame's polled state.
class InputQueue : public CurrentInstance<InputQueue> {
 public:
  void Push(InputEvent event) { events_.push_back(std::move(event)); }
  bool IsEmpty() const { return events_.empty(); }

  /// Takes events up to the first press, release or key, so that the quickest tap still spans two frames.
  void BeginFrame(bool lastFrameSkippedPhysics);

 private:
  friend class Pointer;
  friend class Keyboard;

  struct Changes {
    bool down = false;
    bool up = false;
    Vec2 moved;
    float wheel = 0;
    Key key{};
    std::string typed;
  };

  /// Returns whether the frame can take more.
  bool Apply(const InputEvent& event);

  std::deque<InputEvent> events_;
  Vec2 position_;
  bool held_ = false;
  Changes now_;
  Changes unstepped_;
};

}  // namespace kestrow
