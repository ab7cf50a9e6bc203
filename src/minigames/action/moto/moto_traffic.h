#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "minigames/action/moto/moto_level_manager.h"

namespace kestrow::MotoLevel {

/// A car of the traffic. It drives along +z with the level's acceleration, and once the suspect is caught it
/// swerves out of the way and straightens up.
class ConstantForward final : public Component, public IResetable {
 public:
  struct Settings {
    Handle<MotoLevelManager> gameManager;
    int isLeft = 1;          ///< The side of the swerve: +1 turns it left, -1 right.
    float moveSpeed = 8;     ///< Units a second at full acceleration.
    float maxRotAngle = 30;  ///< Degrees, at the widest of the swerve.
    float rotTime = 1;       ///< How far the swerve's timer runs.
    float rotSpeed = 1;      ///< How fast it runs, per second.
    float fixBackMoveSpeed = 1;
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  void Reseting() override;

 private:
  void OnPhysicsStep() override;
  void Swerve(float step);
  void TurnBy(float timer);

  bool rotDone_ = false;
  bool fixBack_ = false;
  float timer_ = 0;
};

/// Where the suspect's path bends: a trigger that leans the fleeing bike into the turn and back.
class EnemyRotator final : public Component, public IResetable, public ContactListener {
 public:
  enum class RotationStep { None, Rotate, FixBack };
  struct Settings {
    bool isLeft = false;
    float rotateTime = 0.4f, fixBackTime = 0.5f;  ///< Seconds.
    float rotationAmount = 20;                    ///< Degrees of roll.
    float speed = 1;                              ///< Of the lean's timer, per second.
    Handle<Node> rotateObject;
    Handle<MotoLevelManager> manager;
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  void Reseting() override;
  RotationStep Step() const { return step_; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnUpdate() override;

  float rotateTimer_ = 0;
  RotationStep step_ = RotationStep::None;
};

/// Puts a group of traffic cars back at their poses in the level's asset, from `indexStart` on.
class CarResetter final : public Component, public IResetable {
 public:
  /// What the scene gives a group once it has built its cars, which the group's object owns; none of it
  /// changes as the level runs.
  struct Settings {
    Handle<MotoLevelManager> gameManager;  ///< Required: holds the poses.
    std::vector<Handle<Node>> cars;        ///< In the order of their poses.
    int indexStart = pose::kFirstFree;     ///< The pose of the first car; the rest follow it one by one.
  };

  /// Once, before the first reset.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Reseting() override;
};

}  // namespace kestrow::MotoLevel
