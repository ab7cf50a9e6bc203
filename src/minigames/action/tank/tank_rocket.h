#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/listeners.h"
#include "minigames/action/tank/tank_game_manager.h"

namespace kestrow::TankLevel {

/// The tank's one rocket: flies straight from the muzzle, bursts on what it meets, on the road or after its
/// longest flight, and takes a share of the getaway car's health when it is what it met.
class TankRocket final : public Component, public ContactListener {
 public:
  /// What the scene gives the rocket once it has built its mesh and its blast, which the rocket's object
  /// owns; none of it changes as the level runs. The handles are required.
  struct Settings {
    Handle<TankGameManager> gameManager;  ///< Shakes the camera at each burst.
    Handle<Node> model;                   ///< The rocket's mesh: shown in flight, hidden as it bursts.
    Handle<Node> explosion;               ///< The blast: hidden in flight, shown as it bursts.
    float moveSpeed = 250;                ///< Units per second; more than 0.
    /// Taken from the getaway car's health at each hit: the car stops after its most health (the records'
    /// maxHP) divided by this, rounded up, hits.
    float damage = 34;
  };

  /// Once, before the first shot.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Fire(Vec3 direction);
  void Explode();

 private:
  void OnPhysicsStep() override;
  void OnContactEnter(const Contact& contact) override;

  Vec3 direction_;
  bool isFired_ = false;  ///< In flight. Once it has exploded it touches nothing until the next shot.
  float lifeTime_ = 0;
};

/// The getaway car's health.
class TankDamageGetter final : public Component, public IResetable {
 public:
  /// What the scene gives the getaway car's health once it has built the car, its tag and its effects, which
  /// the car owns; none of it changes as the level runs. All required.
  struct Settings {
    Handle<TankGameManager> gameManager;  ///< Shakes at each hit, and is won at the last.
    Handle<Animator> carAnimator;         ///< The car's, with "Default" and "CarCrash".
    std::vector<Handle<Node>> particles;  ///< Hidden at a reset; each hit shows the next.
    Handle<Slider> healthBar;             ///< The tag's bar, 0 to 1 of `maxHP`.
    float maxHP = 100;                    ///< Of the rockets' damage; above 0.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<> hit;

  void TakeDamage(float damage);
  void Reseting() override;

 private:
  void Die();

  float currentHp_ = 0;
  int particleIndex_ = 0;
};

}  // namespace kestrow::TankLevel
