#pragma once

#include "engine/physics/rigid_body.h"
#include "minigames/action/rescue/rescue_bot.h"

// What a bot carries: a gun from the arsenal and perhaps a helmet or chest armour from the equipment pool.
namespace kestrow::Rescue {

class ArsenalController;
class RescueWeaponHolder;

/// A pooled helmet or vest. It takes the bullets that hit it until it has absorbed its amount, then drops.
class BotArmorHolder final : public Component, public IDamagable {
 public:
  static constexpr float kDropSeconds = 2;

  /// What the pool's template gives a piece as it makes it, the model and body on the piece's own node;
  /// none of it changes as the level runs.
  struct Settings {
    ArmorData armorData;   ///< Its type, and the damage that it absorbs before it drops.
    Handle<Node> model;    ///< Shown while worn, hidden once it has dropped; may be left out.
    Handle<RigidBody> rb;  ///< Kinematic while worn, falling once shot off; may be left out.
  };

  /// Once, as the piece is made, before the pool first lends it.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Init(std::function<void(BotArmorHolder&)> returnPool) { ReturnPoolEvent = std::move(returnPool); }
  void SetTransform(Node& parent, const TransformData& pose);
  void EquipArmor();
  void ResetItem();
  void GetDamage(int damage) override;
  BulletMuzzleType GetMuzzleType() const override { return BulletMuzzleType::metal; }
  /// Shot through: it falls, and goes back to the pool 2 s later.
  void OnArmorBreak();
  /// Its wearer died: the same fall.
  void OnArmorBreakForce() { OnArmorBreak(); }
  /// Its wearer was recalled: straight back to the pool.
  void Recall();
  bool IsActive() const { return isActive; }
  int Remaining() const { return tmpArmorAmount; }

 private:
  std::function<void(BotArmorHolder&)> ReturnPoolEvent;
  bool isActive = false;
  int tmpArmorAmount = 0;
  RoutineHandle breakCor;
};

class EquipmentController final : public Component {
 public:
  /// What the scene gives a bot's equipment once it has built the bot's body, the arsenal and the armour's
  /// pool, which it owns; none of it changes as the level runs.
  struct Settings {
    Handle<ArsenalController> arsenal;  ///< Lends the profile's gun; left out, the bot goes unarmed.
    /// The bones that a helmet, a vest and the gun are put on; the hand is required where a gun is lent.
    Handle<Node> helmetTransform, chestArmorTransform, rightHandTransform;
    /// The poses on those bones, in their frames, in world units and degrees.
    TransformData helmetData, chestData, pistolTransformData, rifleTransformData;
    /// Puts a piece of the type on the given bone, in the given pose; left out, no armour is worn.
    std::function<BotArmorHolder*(Node&, ArmorType, const TransformData&)> GetEquipmentFromPool;
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Wired before the behaviour's restart, since a bot that starts in combat takes its weapon at once.
  void WearEquipment(const BotProfileScriptable& profile);
  /// At death: the armour falls and the gun goes back.
  void BreakAllEquipments();
  /// At a recall: both go straight back, with nothing left to fall.
  void ReturnAllEquipments();
  RescueWeaponHolder* ActiveWeapon() const;
  /// The piece that this bot still wears; none once it has been shot off.
  BotArmorHolder* WornArmor() const;

 private:
  Handle<RescueWeaponHolder> weapon;
  Handle<BotArmorHolder> armorHolder;  ///< The piece that this bot wears, as the pool gave it.
};

}  // namespace kestrow::Rescue
