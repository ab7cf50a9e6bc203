#pragma once

#include <vector>

#include "core/util/motion/ragdoll_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/event.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"
#include "engine/spline/spline_path.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "minigames/action/moto/moto_level_manager.h"
#include "minigames/action/moto/rider_seats.h"

namespace kestrow::MotoLevel {

class PlayerMotoController;

/// The fleeing bike, which rides its path at `speed` times the level's acceleration, and on after a loss.
class MotoPathFollower final : public Component, public IResetable {
 public:
  struct Settings {
    Handle<MotoLevelManager> gameManager;
    Handle<SplinePath> path;
    Handle<Node> charModel;   ///< The rider, whom a kick throws off.
    Handle<Node> reelParent;  ///< The rider's seat on the bike.
    Handle<Node> playerHips;  ///< Put back to its pose at the first reset, after a fall.
    /// The carriers that the pose asset's entries 5 to 7 put back: the body that leans, its frame, the
    /// handlebar.
    Handle<Node> lean, frame, handlebar;
    float speed = 24;  ///< Units a second at full acceleration.
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  float GetDistance() const { return distanceTravelled_; }
  void Reseting() override;

 private:
  void OnPhysicsStep() override;

  bool canMove_ = false;
  float distanceTravelled_ = 0;
  std::optional<Pose> hipsPose_;
};

/// The catch zone, a trigger ahead of the police bike that only the fleeing bike reaches. While it is inside
/// the bar fills, and its progress stays when it leaves.
class MotoChaser final : public Component, public IResetable, public ContactListener {
 public:
  struct Settings {
    float catchValue = 1;  ///< The amount that fills the bar.
    float catchSpeed = 1;  ///< Per second inside.
    Handle<MotoLevelManager> manager;
    Handle<PlayerMotoController> controller;
    Handle<Node> catchUI;    ///< The bar, while the suspect is in reach.
    Handle<Node> suspectUI;  ///< The marker over the suspect, until first in reach.
    Handle<Slider> fillBar;
    Handle<Label> fillValue;  ///< "37/100".
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  void Reseting() override;
  float Progress() const { return catchTimer_ / settings.catchValue; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  float catchTimer_ = 0;
};

/// Throws a rider off a bike: the police bike's on a traffic hit, the suspect's by the kick.
class MotoCrash final : public Component, public IResetable, public ContactListener {
 public:
  struct Settings {
    float motorForce = 0;  ///< Of the blow that throws the bike over, from behind it.
    bool isPolice = false;
    Handle<MotoLevelManager> manager;
    /// The police bike's are by officer, and the chosen one falls; the suspect's one seat is his figure.
    Handle<RiderSeats> riders;
    Handle<RigidBody> motor;
    Handle<Collider> crashCollider;
    /// The bike's own shape once it has gone over, which it tumbles and slides on: off while it rides, when
    /// the crash collider alone meets the traffic.
    Handle<Collider> wreckCollider;
    /// A blow across the freed bike's top, which sends it over: thrown straight from behind, it would slide
    /// on upright. A bike that hits a car beside it on that side goes over the other way, away from it.
    Vec3 shove;
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  void Reseting() override;
  void Crash(float force);
  bool HasCrashed() const { return !settings.crashCollider->IsEnabled(); }
  /// Where the rider that a crash throws off is: the middle of his limbs.
  Vec3 RiderPosition() const;

  /// As the rider goes over, for the looks.
  Event<> crashed;

 private:
  void OnContactEnter(const Contact& contact) override;
  int RiderIndex() const;

  Vec3 shove_;
};

/// On the fleeing bike: the finish line lets it get away.
class MotoFinish final : public Component, public ContactListener {
 public:
  Handle<MotoLevelManager> manager;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// How far the suspect has got towards the finish.
class MotoFinishUI final : public Component {
 public:
  /// The HUD's bar, which `BuildHud` starts the settings with, and the suspect's bike and finish, which the
  /// scene completes them with and gives once; none of them changes as the level runs.
  struct Settings {
    Handle<Slider> fillbar;          ///< Required; empty at the start, full at the finish.
    Handle<MotoPathFollower> enemy;  ///< Required: the fleeing bike, whose ride fills the bar.
    float endValue = 1;              ///< The path's distance at the finish; above 0.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

 private:
  void OnPhysicsStep() override;
};

}  // namespace kestrow::MotoLevel
