#pragma once

#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/physics/listeners.h"

namespace kestrow::BombDefuseLevel {

class RopeCollisionCheck;
class RopeGameManager;

/// Says when the ropes have lain apart long enough: after `collideEndedTime` without a touch between links of
/// different ropes while every plug is seated, the keypad opens.
class RopeCollisionCalculator final : public Component, public IResetable {
 public:
  /// What the scene gives the test once; none of it changes as the level runs.
  struct Settings {
    float collideEndedTime = 1;  ///< Seconds without a touch, more than 0.
    /// And through it the root, whose `isLevelCreate` pauses the test; without one the test never runs.
    Handle<RopeGameManager> gameManager;
  };

  /// Once, before the first frame.
  void Configure(Settings given) {
    settings = std::move(given);
    nothingCollidedTimer_ = settings.collideEndedTime;
  }
  Settings settings;

  bool anySelected() const { return anySelected_; }  ///< A plug is lifted or on its way.
  int collidingRopeCount() const { return collidingRopeCount_; }

  void CollidersContacted() { ++collidingRopeCount_; }
  void CollidersUnContacted() { --collidingRopeCount_; }
  void AnySelected() { anySelected_ = true; }
  void AnyReleased() { anySelected_ = false; }
  /// Starts the count again from the touches that the links hold now, so that a touch still going on counts
  /// and one that ends later is not taken off twice.
  void Reseting() override;

 private:
  friend class RopeCollisionCheck;

  void OnUpdate() override;

  std::vector<Handle<RopeCollisionCheck>> checks_;
  bool anySelected_ = false;
  int collidingRopeCount_ = 0;
  float nothingCollidedTimer_ = 1;
};

/// On every link of every rope: counts its touches with the links of other ropes. Each touch it counted is
/// taken back once, when it ends, when the other link goes, or when this one does, so the count never drifts.
class RopeCollisionCheck final : public Component, public ContactListener {
 public:
  Handle<RopeCollisionCalculator> calculator;

  int Touches() const { return static_cast<int>(touching_.size()); }

 private:
  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
  void OnPhysicsStep() override;
  void OnDisable() override;
  bool IsOtherRope(const Collider& other) const;
  void Release(std::size_t index);

  std::vector<Handle<Collider>> touching_;
};

}  // namespace kestrow::BombDefuseLevel
