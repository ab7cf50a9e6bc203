#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "minigames/action/rescue/rescue_bot.h"

// The player's side of the shooting: the first-person arms that fire, reload and duck, the player that holds
// the gun, the aim ray that colours the cross hair, and the officer seen walking in before the first point.
namespace kestrow::Rescue {

class PathController;
class PlayerRotator;
class RescueWeaponHolder;

/// What the scene gives the first-person arms; it builds and owns every node and component named here.
struct ArmSettings {
  /// Plays "Equip", "UnEquip", "Fire", "Reload", "Idle" and "Cover", and its clips call back: "Fire" at the
  /// end of a shot (`CheckAmmo`), "Reload" at the end of a reload (`OnReloadCompleted`).
  Handle<Animator> armAnimator;
  Handle<Node> rHandPivot, lHandPivot;    ///< Where the held gun's hands go.
  Handle<PathController> pathController;  ///< Whether the point stood at has cover to duck into.
  Handle<PlayerRotator> playerRotator;    ///< Lowered and raised with the arms as they duck and stand.
  Handle<Node> coverTransform;            ///< Lowered while in cover.
  float coverCoolDown = 0.1f;             ///< Seconds from letting go to ducking into cover.
  /// The local height of `coverTransform` standing and in cover, in world units.
  float standY = 2.8f;
  float coverY = 1.45f;  ///< Below `standY`.
};

/// The arms that fire, reload and duck. Given its settings as it is made, before its node first shows:
///
///     arms.Configure({.armAnimator = animator, .rHandPivot = handR, ..., .coverY = kArmsDownInCover});
class ArmHandler final : public Component {
 public:
  void Configure(ArmSettings given) { settings = std::move(given); }
  ArmSettings settings;

  Event<RescueWeaponHolder&> OnWeaponFire;
  Event<> OnFirstAmmoFired;
  Event<> OnWeaponReloadStart;
  Event<int, float> OnAmmoCountChanged;
  Event<float> OnWeaponReload_Withspeed;  ///< The reload's seconds.

  void EquipWeapon(RescueWeaponHolder& weapon);
  void UnEquipWeapon();
  void WeaponFire();
  void WeaponReload();
  void OnReloadCompleted();
  void CheckAmmo();
  void TakeCoverForced();
  void TakeCoverAnimation();
  void UnTakeCoverAnimation();
  void MovingFromPointToPoint();
  void OnStartMovingPoint();
  void OnCompletedMovingPoint();
  void OnDeath();
  void FirstAmmoFired();

  bool IsStand() const { return isStand; }
  bool IsStandAndCanFire() const { return isStandAndCanFire; }
  bool IsReloading() const { return isReloading; }
  RescueWeaponHolder* ActiveWeapon() const { return activeWeapon.Get(); }
  /// Seconds that a reload of the held gun lasts.
  float ReloadSeconds() const;

 private:
  void OnCreate() override;
  bool ShouldHoldWeaponFire() const;
  bool HasCover() const;
  void SetWeaponPivot();
  void TweenHeight(float y, float seconds);
  bool AnimatorRuns() const { return settings.armAnimator && settings.armAnimator->IsRunning(); }

  Handle<RescueWeaponHolder> activeWeapon;
  float lengthOfReloadAnimation = 1;
  bool isInFireCooldown = false;
  bool isReloading = false;
  bool isFirstAmmoFired = false;
  bool movingInPoint = false;
  bool isStand = true;
  bool isStandAndCanFire = true;
  Tween coverTween;
  RoutineHandle coverDelay, fireCooldown;
};

/// Casts from the muzzle to the aim point as the finger drags, and says whether a bot is under the cross
/// hair.
class RayManager final : public Component {
 public:
  Handle<Node> aimTransform;
  Event<bool> OnHitEnemy;

  void ResetSystem(RescueWeaponHolder& weapon);
  void OnMouseDragEvent() { CastRay(); }
  void OnMouseUpEvent() { OnHitEnemy.Fire(false); }

 private:
  void CastRay();
  Handle<Node> weaponPivot;
};

class RescuePlayer final : public RescueHumanoid {
 public:
  Handle<Node> fpsCam;
  Event<> OnWeaponFire;

  void ResetPlayer(const RescueSkinData& data);
  void EquipWeapon(RescueWeaponHolder& weapon);
  void UnEquipWeapon();
  void Attack() override { OnWeaponFire.Fire(); }
  /// The view tips over.
  void Death() override;

 private:
  Handle<RescueWeaponHolder> currentWeapon;
  Tween deathTween;
};

/// What the scene gives the officer who walks in; it builds and owns every node named here.
struct RescueSkinSettings {
  /// Each is one officer's model, by `DataModel.SelectedCharacter`; its animator plays "Turn", "Walk" and
  /// "Idle".
  std::vector<Handle<Animator>> animators;
  std::vector<Handle<Node>> weaponTransforms;       ///< The third-person guns, each with its holder.
  std::vector<Handle<Node>> weaponPivotTrasnforms;  ///< Each model's right hand.
};

/// The officer whom the player has chosen, seen from behind as they turn and walk to the first point. Given
/// its settings once the models and their guns are made, before its node first shows.
class RescueSkinController final : public Component {
 public:
  void Configure(RescueSkinSettings given) { settings = std::move(given); }
  RescueSkinSettings settings;
  Event<> OnTurningComplete;

  void SetStartWeapon(int id);
  void SetActiveSkin();
  void TurnSkin();
  void WalkSkin();
  void StopSkin();
  /// The camera is passing through the officer's head into their eyes: from there on they are not seen.
  void HideSkin();
  Animator* ActiveAnimator() const { return activeAnimator.Get(); }

 private:
  void OnCreate() override;

  std::map<int, Handle<Node>> transformsDictionary;
  Handle<Animator> activeAnimator;
  Handle<Node> selectedWeaponTransform;
  int startWeapID = 1;
  RoutineHandle turnCor;  ///< A restart cancels a turn still to come.
};

}  // namespace kestrow::Rescue
