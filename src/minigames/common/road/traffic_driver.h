#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/animation/animator.h"
#include "engine/base/event.h"
#include "engine/physics/listeners.h"

namespace kestrow {

struct TrafficDriverSettings {
  /// Units a second, along its own forward, as it starts: read once, as the driver is made. `SetSpeed`
  /// changes it as it drives, a reset keeping the last speed given, and the settings keep this.
  float speed = 0;
  bool startsMoving = true;     ///< Else it waits for `Go`, from a `TrafficStart` say.
  bool perPhysicsStep = false;  ///< Moves in the physics step rather than each frame.
  /// The level's say, asked before each move; unset, it always may. Read once, as the driver is made;
  /// `SetMayDrive` gives another as it drives.
  std::function<bool()> mayDrive;
  Handle<Animator>
      animator;  ///< Optional: its states throw the car about (`AddWreck`); "Default" at a reset.
};

/// A car of the traffic: it drives straight on along its own forward until it crashes, and may change lane on
/// the way. A reset puts it back where it stood at its first.
class TrafficDriver final : public Component, public IResetable {
 public:
  explicit TrafficDriver(TrafficDriverSettings given = {})
      : settings(std::move(given)), speed_(settings.speed), mayDrive_(settings.mayDrive) {}

  TrafficDriverSettings settings;
  /// As a crash starts: the level's sound, stars and shake.
  Event<> crashed;

  void Reseting() override;
  void Go() { moving_ = true; }
  void Stop() { moving_ = false; }
  bool IsMoving() const { return moving_ && !crashed_; }
  /// The level's own pace and say, in place of the ones that the settings started it with.
  void SetSpeed(float speed) { speed_ = speed; }
  void SetMayDrive(std::function<bool()> mayDrive) { mayDrive_ = std::move(mayDrive); }
  /// Plays that state of the animator and stops, once until the next reset; false if it had crashed already.
  bool Crash(std::string_view state);
  bool IsCrashed() const { return crashed_; }
  /// Changes lane: eases its x there over that long, its nose turned into the move.
  void SlideTo(float x, float seconds);

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void Drive(float seconds);
  void SlideOn(float seconds);

  struct LaneChange {
    float from, to, seconds, done = 0;
  };

  float speed_;
  std::function<bool()> mayDrive_;
  bool moving_ = false;
  bool crashed_ = false;
  std::optional<LaneChange> slide_;
  std::optional<Vec3> startPosition_;
  Quat startRotation_;
};

/// A trigger that sets a group of cars going as a collider with its tag comes through.
class TrafficStart final : public Component, public ContactListener {
 public:
  std::string tag;
  std::vector<Handle<TrafficDriver>> group;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kestrow
