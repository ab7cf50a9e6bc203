#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/listeners.h"
#include "minigames/action/tank/tank_game_manager.h"

namespace kestrow::TankLevel {

class TankRocket final : public Component, public ContactListener {
 public:
  Handle<TankGameManager> gameManager;
  Handle<Node> model;
  Handle<Node> explosion;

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
