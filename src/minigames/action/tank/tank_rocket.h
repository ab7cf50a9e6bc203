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
  Handle<TankGameManager> gameManager;
  Handle<Animator> carAnimator;
  std::vector<Handle<Node>> particles;  ///< Each hit shows the next.
  Handle<Slider> healthBar;
  float maxHP = 100;

  Event<> hit;

  void TakeDamage(float damage);
  void Reseting() override;

 private:
  void Die();

  float currentHp_ = 0;
  int particleIndex_ = 0;
};

}  // namespace kestrow::TankLevel
