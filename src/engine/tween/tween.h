#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/math/ease.h"

namespace kestrow {

class TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Refers to a running tween; made by the functions of engine/tween/tweens.h and set up by chaining:
///
///     tween::Move(bag, beltEnd, 0.5f).SetEase(Ease::InOutSine).OnComplete([this] { Scan(); });
///
/// A tween vanishes, callbacks and all, when its target is destroyed, and runs on while the target is
/// merely inactive. Once it has ended, every call here does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Handle<TweenState> state) : state_(state) {}

  /// Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// `count` is the number of passes, or kForever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Takes the end value as a change from the start value. A relative rotation may go beyond 360 degrees.
  Tween SetRelative() const;
  Tween SetUnscaled() const;
  /// Advances in the physics steps instead of once a frame.
  Tween SetOnPhysicsSteps() const;
  Tween SetId(std::string id) const;
  /// Makes it vanish with `owner` too. Needed when a callback captures something that may die before
  /// the target does.
  Tween SetOwner(const Object& owner) const;

  // Each replaces the callback of its kind.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  /// Stops where it is, without completing.
  void Kill() const;
  /// Jumps to the end and calls back. An endless tween has no end and goes on.
  void Complete() const;

  /// Stays the same after the tween has ended.
  HandleKey Key() const { return state_.Key(); }
  bool operator==(const Tween& other) const { return state_ == other.state_; }

 private:
  friend class Sequence;

  Handle<TweenState> state_;
};

/// Tweens and callbacks on one time line. It takes over the tweens that it is given, which are then
/// killed and completed only through it. Linear unless an ease is set.
///
///     Sequence(*this).Append(rise).Join(spin).AppendInterval(0.2f).AppendCallback(burst).SetLoops(2);
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// `target` is what it vanishes with, and what `tween::Kill` finds it by.
  explicit Sequence(const Object& target);

  Sequence Append(Tween tween) const;
  /// Starts together with whatever was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence InsertCallback(float atSeconds, Action action) const;
};

namespace tween {

/// Given the eased progress, which may leave [0, 1], writes the property.
using Apply = std::function<void(float progress)>;
/// Called when the tween's delay ends or its slot begins: reads the start value, and says how to go on.
using Begin = std::function<Apply(bool relative)>;

/// The door for new kinds of tween. Its functions are never called once `target` is destroyed.
Tween Make(const Object& target, float seconds, Begin begin);

void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);
void KillId(std::string_view id);
void CompleteId(std::string_view id);

}  // namespace tween
}  // namespace kestrow
