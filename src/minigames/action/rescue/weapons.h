#pragma once

#include <deque>
#include <map>

#include "engine/animation/animation_graph.h"
#include "engine/scene/node.h"
#include "minigames/action/rescue/rescue_records.h"

namespace kestrow {
class ParticleEffect;
}

// The guns of the rescue shooter: each instance a node with its record, and the arsenal that lends them out
// to the player and the bots.
namespace kestrow::Rescue {

class RescueWeaponHolder final : public Component {
 public:
  /// What the scene gives a gun as it makes it, its model and muzzle under the gun's own node; none of it
  /// changes as the level runs.
  struct Settings {
    WeaponData weaponData;     ///< The record of the gun's kind, from the inventory.
    Handle<Node> bulletPivot;  ///< At the muzzle, facing the way it shoots; else the gun's node.
    AnimationGraph runtimeAnimatorController;  ///< What the first-person arms play with it.
    Handle<ParticleEffect> fireParticle;       ///< The flash of each shot; may be left out.
    Handle<Node> model;  ///< The model's own node, kicked back at each shot; left out, there is no recoil.
  };

  /// Once, as the gun is made, before the arsenal or the officer's skin sorts it by its id.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Init();
  void FireWeapon();
  void PlaySound(bool isBot) const;
  void StopSound() const;
  void FillMagazine() { ammo = settings.weaponData.maxAmmo; }
  void BreakWeapon();
  void SetReturnEvent(std::function<void(RescueWeaponHolder&)> event) {
    returnWeaponToPool = std::move(event);
  }

  Node& GetPivotTransform() const { return settings.bulletPivot ? *settings.bulletPivot : GetNode(); }
  WeaponType GetWeaponType() const { return settings.weaponData.type; }
  int GetWeaponID() const { return settings.weaponData.weaponID; }
  int GetDamage() const { return settings.weaponData.damage; }
  int GetAmmo() const { return ammo; }
  float GetReFireDuration() const { return settings.weaponData.reFireDuration; }
  float GetReloadSeconds() const { return settings.weaponData.reloadSeconds; }
  bool IsLeftHand() const { return settings.weaponData.isLeftHand; }
  bool isReloadLeftHand() const { return settings.weaponData.isReloadLeftHand; }
  bool needReloadPositionChange() const { return settings.weaponData.hasReloadRotation; }
  bool IsBuckShot() const { return settings.weaponData.isBuckShot; }
  bool CanRapidFire() const { return settings.weaponData.CanRapidFire; }
  bool IsAmmoUsed() const { return ammo < settings.weaponData.maxAmmo; }
  float GetAmmoPercentage() const;

 private:
  int ammo = 0;
  std::function<void(RescueWeaponHolder&)> returnWeaponToPool;
};

/// Lends the basic guns, several of each, from queues, and the skinned guns, one of each, by id.
class ArsenalController final : public Component {
 public:
  /// The shelves under which the scene has made the guns, which it owns and gives once, before the arsenal
  /// first wakes and sorts them; none of them changes as the level runs. A shelf left out lends nothing.
  struct Settings {
    /// The basic guns, several copies of each kind, queued by kind.
    Handle<Node> pistolParent, smgParent, rifleParent, shotgunParent;
    Handle<Node> skinedWeaponParent;  ///< The skinned guns, one of each id.
  };

  /// Once, before the arsenal's node first becomes active.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Null, with an error in the log, when a basic gun's queue is empty. An id that no gun has gives the
  /// first skinned gun.
  RescueWeaponHolder* GetWeaponHolder(int weaponID);
  RescueWeaponHolder* GetWeaponHolder(const WeaponData& weapon) { return GetWeaponHolder(weapon.weaponID); }
  void ReturnWeapon(RescueWeaponHolder& weapon);
  /// Idle basic guns of an id.
  int Idle(int weaponID) const;

 private:
  void OnCreate() override;
  void Collect(Node* parent, int key);

  std::map<int, std::deque<Handle<RescueWeaponHolder>>> basicArsenal;
  std::map<int, Handle<RescueWeaponHolder>> skinedArsenal;
};

}  // namespace kestrow::Rescue
