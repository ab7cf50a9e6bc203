#pragma once

#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "minigames/action/car_rush/rush_game_manager.h"

namespace kestrow {
class TrafficDriver;
}

namespace kestrow::RushLevel2 {

/// The traffic states that a car of the traffic plays when the police car runs into it, by the side that it
/// was hit on.
inline constexpr char kSpinLeft[] = "SpinL";
inline constexpr char kSpinRight[] = "SpinR";

/// On the police car: each car of the traffic that it runs into during the chase is knocked out and costs a
/// third of the pay; and a lost chase ends in slow motion.
class Crash final : public Component, public IResetable, public ContactListener {
 public:
  /// What the scene gives the police car's crash as it adds it, once it has built the car's hull and its two
  /// effects, which the car owns; none of it changes as the level runs. All required.
  struct Settings {
    Handle<RushGameManager> manager;          ///< Whose chase a hit counts in, and whose loss it slows.
    std::vector<Handle<Collider>> colliders;  ///< The police car's own, switched on at a reset; the first
                                              ///< tells which side a car was hit on.
    Handle<Node> hitAnim;                     ///< Stars where it hit; each hit shows it afresh.
    Handle<Node> hitGoldAnim;                 ///< The pay that flies off.
  };

  explicit Crash(Settings given) : settings(std::move(given)) {}
  Settings settings;

  /// With the car hit, after it has been counted.
  Event<TrafficDriver&> hit;

  void Reseting() override;
  void Chrash(TrafficDriver& car);
  /// Cars of the traffic hit in this run, every contact with a wreck too.
  int crashCounter() const { return crashCounter_; }

 private:
  void OnContactEnter(const Contact& contact) override;
  void OnPhysicsStep() override;

  int crashCounter_ = 0;
  float crashTimer_ = 0;
};

}  // namespace kestrow::RushLevel2
