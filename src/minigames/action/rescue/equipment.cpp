/*
 * Armour passes from the pool to a bone and back, either at once on a recall or after a fall when
 * it breaks, with isActive telling whether it still protects. The controller dresses a bot from
 * its profile, handing back what it wore before, and lends its gun to whoever asks for the active
 * weapon.
 */
#include "minigames/action/rescue/equipment.h"

#include "minigames/action/rescue/weapons.h"

namespace kestrow::Rescue {

void BotArmorHolder::SetTransform(Node& parent, const TransformData& pose) {
  GetNode().SetParent(parent, Keep::LocalPose);
  GetNode().SetLocalPose({.position = pose.position, .euler = pose.rotation, .scale = pose.scale});
  EquipArmor();
}

void BotArmorHolder::EquipArmor() {
  // A piece worn again while its drop still counts down would otherwise be hidden and returned to
  // the pool on the bot.
  breakCor.Stop();
  GetNode().SetActive(true);
  if (settings.model) settings.model->SetActive(true);
  // Kinematic while worn, so that physics does not pull it off the bone.
  if (settings.rb) settings.rb->isKinematic = true;
  isActive = true;
  tmpArmorAmount = settings.armorData.armorAmount;
}

void BotArmorHolder::ResetItem() {
  breakCor.Stop();
  if (settings.rb) settings.rb->isKinematic = false;
  GetNode().SetActive(false);
  isActive = false;
}

void BotArmorHolder::Recall() {
  ResetItem();
  if (ReturnPoolEvent) ReturnPoolEvent(*this);
}

// With 50 armour, a hit of 30 leaves 20 and a second breaks it. The 10 left over are not reported
// to the caller.
void BotArmorHolder::GetDamage(int damage) {
  if (!isActive) return;
  tmpArmorAmount -= damage;
  if (tmpArmorAmount <= 0) OnArmorBreak();
}

void BotArmorHolder::OnArmorBreak() {
  if (!isActive) return;
  isActive = false;
  // Off the bone and no longer kinematic, the piece falls by itself until the timer hides its
  // model and returns it.
  GetNode().SetParent(nullptr);
  if (settings.rb) settings.rb->isKinematic = false;
  breakCor = After(kDropSeconds, [this] {
    if (settings.model) settings.model->SetActive(false);
    if (ReturnPoolEvent) ReturnPoolEvent(*this);
  });
}

void EquipmentController::WearEquipment(const BotProfileScriptable& profile) {
  ReturnAllEquipments();
  if (profile.armorType != ArmorType::none && settings.GetEquipmentFromPool) {
    const bool helmet = profile.armorType == ArmorType::helmet;
    Node* bone = (helmet ? settings.helmetTransform : settings.chestArmorTransform).Get();
    if (bone)
      armorHolder = settings.GetEquipmentFromPool(*bone, profile.armorType,
                                                  helmet ? settings.helmetData : settings.chestData);
  }
  RescueWeaponHolder* held =
      settings.arsenal ? settings.arsenal->GetWeaponHolder(profile.weaponData) : nullptr;
  // A bot without a gun keeps its armour and stays unarmed.
  if (!held) return;
  weapon = *held;
  held->Init();
  // Every type other than rifle takes the pistol's pose.
  const TransformData& pose =
      held->GetWeaponType() == WeaponType::rifle ? settings.rifleTransformData : settings.pistolTransformData;
  held->GetNode().SetParent(*settings.rightHandTransform, Keep::LocalPose);
  held->GetNode().SetLocalPose({.position = pose.position, .euler = pose.rotation, .scale = pose.scale});
}

BotArmorHolder* EquipmentController::WornArmor() const {
  // A piece that has been shot off has left the bones, and may by now be worn by another bot.
  BotArmorHolder* armor = armorHolder.Get();
  return armor && armor->IsActive() && armor->GetNode().IsWithin(GetNode()) ? armor : nullptr;
}

// Worn armour drops and goes back to the pool after its fall, whereas ReturnAllEquipments recalls
// it at once. The gun is treated alike in both.
void EquipmentController::BreakAllEquipments() {
  if (BotArmorHolder* armor = WornArmor()) armor->OnArmorBreakForce();
  armorHolder = {};
  if (RescueWeaponHolder* held = weapon.Get()) held->BreakWeapon();
  weapon = {};
}

void EquipmentController::ReturnAllEquipments() {
  if (BotArmorHolder* armor = WornArmor()) armor->Recall();
  armorHolder = {};
  if (RescueWeaponHolder* held = weapon.Get()) held->BreakWeapon();
  weapon = {};
}

RescueWeaponHolder* EquipmentController::ActiveWeapon() const { return weapon.Get(); }

}  // namespace kestrow::Rescue
