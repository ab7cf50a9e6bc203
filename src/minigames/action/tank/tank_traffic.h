#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/listeners.h"
#include "engine/spline/spline_path.h"
#include "minigames/action/tank/tank_game_manager.h"

namespace kestrow::TankLevel {

/// Drives the getaway car, or a pursuer, along its path. Whichever reaches the finish loses the chase.
class TankCarPathFollower final : public Component, public IResetable, public ContactListener {
 public:
  Handle<TankGameManager> gameManager;
  Handle<SplinePath> path;
  float speed = 0;
  bool isCop = false;
  Handle<TankCarPathFollower> enemyCar;  ///< For a pursuer, which gives it a head start.

  float GetDistance() const { return distanceTravelled_; }
  void Reseting() override;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  bool canMove_ = false;
  float distanceTravelled_ = 0;
};

/// A car of the traffic, which drives straight on until a rocket or the tank knocks it aside.
class ConstantMove final : public Component, public IResetable, public ContactListener {
 public:
  Handle<TankGameManager> manager;
  Handle<Animator> animator;
  float speed = 0;
  bool isStart = false;  ///< Needs no trigger.
  bool isLeft = false;   ///< The way that it flies.

  void StartMovement() { canMove_ = true; }
  void Reseting() override;

 private:
  void OnUpdate() override;
  void OnContactEnter(const Contact& contact) override;
  void KnockAside(std::string_view state);

  bool canMove_ = false;
  bool isHitted_ = false;
  std::optional<Vec3> startPos_;
};

/// Sets a group of cars going as the getaway car passes.
class TankMovementTrigger final : public Component, public ContactListener {
 public:
  std::vector<Handle<ConstantMove>> group;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kestrow::TankLevel
