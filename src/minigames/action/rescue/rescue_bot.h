#pragma once

#include "engine/animation/animator.h"
#include "engine/routine/delay.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/slider.h"
#include "minigames/action/rescue/rescue_records.h"

// A bot of the rescue shooter is one node with these parts, which staging wires together (`WireBot`): its hit
// zones, its health, its life in the pool, and its looks. Its states are in bot_states.h, its weapon and
// armour in equipment.h.
namespace kestrow {
class Camera;
}

namespace kestrow::Rescue {

/// What a bullet can hit to some effect: a bot's zone, a piece of armour, a wall.
class IDamagable {
 public:
  virtual ~IDamagable() = default;
  virtual void GetDamage(int damage) = 0;
  virtual BulletMuzzleType GetMuzzleType() const = 0;
};

/// The first `IDamagable` on a node or below it; null for a surface that merely stops a bullet.
IDamagable* DamagableOn(Node& node);

/// The base of the bots and the player.
class RescueHumanoid : public Component {
 public:
  HumanoidData humanoidData;
  virtual void Attack() {}
  virtual void Death() {}
};

/// A hit zone of a bot: the head, or the body. Its collider's node carries the tag "Enemy".
class HumanoidCollider final : public Component, public IDamagable {
 public:
  bool isHead = false;
  BulletMuzzleType muzzleType = BulletMuzzleType::blood;
  Event<WorldTextData&> OnGetHit;

  void GetDamage(int damage) override;
  BulletMuzzleType GetMuzzleType() const override { return muzzleType; }
  void OpenCollider();

 private:
  WorldTextData textData;
};

/// Scenery that splinters, chips or rings when shot, and stops the bullet.
class RescueObstacle final : public Component, public IDamagable {
 public:
  BulletMuzzleType muzzleType = BulletMuzzleType::wood;
  void GetDamage(int) override {}
  BulletMuzzleType GetMuzzleType() const override { return muzzleType; }
};

/// The bar over a bot's head, hidden until it is first hurt.
class EnemyHealthBar final : public Component {
 public:
  Handle<Node> fillImgParent;
  Handle<Slider> fillImage;

  void ResetSystem();
  void OpenHpBar();
  void ChangeFillAmount(float fill);
  bool IsActive() const { return isActive; }

 private:
  Tween decreaseHealthTween;
  bool isActive = false;
};

/// A bot's health. Each frame it turns the bar to the camera.
class VitalitySystem final : public Component {
 public:
  /// What the scene gives a bot's health once it has built the bar over its head, which the bot owns, and
  /// the eyes that it faces; none of it changes as the level runs.
  struct Settings {
    /// The player's eyes: the bar faces them, and a hit's number rises where they see it.
    Handle<Camera> cam;
    Handle<Node> localCanvas;          ///< The bar's own canvas, turned to `cam` each frame.
    Handle<EnemyHealthBar> healthBar;  ///< Required: reset at each placing, emptied by the hits.
    int headShootMultiplier = 4;       ///< A head hit's damage is this many times a body hit's; 1 or more.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<> OnGetHit;
  Event<> OnDeath;
  Event<WorldTextData&> ShowTextData;

  void Init(const BotProfileScriptable& profile);
  void GetHit(WorldTextData& textData);
  void Healing(int amount) { healthPoints += amount; }
  int HealthPoints() const { return healthPoints; }

 private:
  void OnLateUpdate() override;

  int baseHealthPoints = 1;
  int healthPoints = 1;
};

/// Hands the body to physics as it dies, and back to the animator when it is placed again.
class RagdolController final : public Component {
 public:
  Handle<Animator> animator;
  Event<bool> limp;  ///< Staging makes the figure limp or stiff.

  void ActivateRagdol();
  void DeactivateRagdol();

 private:
  void OnStart() override { DeactivateRagdol(); }
};

class RescueBotBehaviour;

/// A pooled bot: placed by the path, fought, dead for 2 s with its body in view, then hidden until the pool
/// places it again.
class RescueEnemyBot final : public RescueHumanoid {
 public:
  static constexpr float kBodySeconds = 2;

  /// What the scene gives a bot once it has built its body, which the bot's node owns; none of it changes as
  /// the level runs.
  struct Settings {
    std::vector<Handle<HumanoidCollider>> colliders;  ///< The hit zones, opened again at each placing.
    Handle<Node> indicator;                           ///< The mark of a hit on the player; may be left out.
    Handle<RescueBotBehaviour> botBehaviour;          ///< Its states; left out, the first shot is not heard.
    Handle<Node> model;                               ///< Required: the first child, whose animator plays.
    int BotId = 0;                                    ///< Of the pool that it goes back to: its kind, from 0.
  };

  /// Once, before the pool takes it.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<const BotProfileScriptable&> ResetSystem_BotProfile;
  Event<> ResetSystem;
  Event<> OnDeath;

  void Init(std::function<void(RescueEnemyBot&)> returnPool);
  void SetBot(const BotProfileScriptable& profile);
  void ResetBot();
  void PlayerWeaponFired();
  void GetHit();
  void Death() override;
  /// From the pool at a recall: a living bot ends its state, gives back what it carries and goes.
  void ForceClose();

  const BotProfileScriptable* Profile() const { return botProfile; }
  Animator& GetAnimator() const { return settings.model->Require<Animator>(); }
  bool IsDead() const { return isDead; }

  Event<> recalled;  ///< As a living bot is recalled, before it hides: its state and equipment let go.

 private:
  const BotProfileScriptable* botProfile = nullptr;
  std::function<void(RescueEnemyBot&)> returnPoolEvent;
  bool isDead = true;
  RoutineHandle closeCor;
};

}  // namespace kestrow::Rescue
