#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "engine/spline/spline_path.h"
#include "minigames/action/tank/tank_game_manager.h"
#include "minigames/common/road/traffic_driver.h"

namespace kestrow::TankLevel {

/// Drives the getaway car, or a pursuer, along its path. Whichever reaches the finish loses the chase.
class TankCarPathFollower final : public Component, public IResetable, public ContactListener {
 public:
  /// What the scene gives a car on its path as it adds it, with the path that it lays for it, which the
  /// level owns; none of it changes as the level runs.
  struct Settings {
    Handle<TankGameManager> gameManager;   ///< Required: whose chase it drives in, and loses at the finish.
    Handle<SplinePath> path;               ///< Required: driven from its start.
    float speed = 0;                       ///< Along the path, in units a second.
    bool isCop = false;                    ///< A pursuer, which waits for its head start.
    Handle<TankCarPathFollower> enemyCar;  ///< For a pursuer, required: the car that gives it a head start.
  };

  explicit TankCarPathFollower(Settings given) : settings(std::move(given)) {}
  Settings settings;

  float GetDistance() const { return distanceTravelled_; }
  void Reseting() override;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  bool canMove_ = false;
  float distanceTravelled_ = 0;
};

/// Knocks a car of the traffic aside when a rocket or the tank runs into it. The car drives as a
/// `TrafficDriver`, which a `TrafficStart` sets going as the getaway car passes.
class ConstantMove final : public Component, public ContactListener {
 public:
  Handle<TrafficDriver> driver;
  bool isLeft = false;  ///< The way that it flies.

 private:
  void OnContactEnter(const Contact& contact) override;
};

}  // namespace kestrow::TankLevel
