/*
 * Runs a gun's shots, kick, sounds and ammunition, and keeps the stock that guns are lent from.
 * The arsenal sorts the guns under its shelves once, as it is created, and gives each a callback
 * that leads back to it. GetWeaponHolder lends a gun, Init shows and refills it, and BreakWeapon
 * gives it up through that callback, which ends in ReturnWeapon.
 */
#include "minigames/action/rescue/weapons.h"

#include "core/util/math/remap.h"
#include "core/util/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/particle_effect.h"
#include "engine/tween/tweens.h"

namespace kestrow::Rescue {

void RescueWeaponHolder::Init() {
  GetNode().SetActive(true);
  ammo = settings.weaponData.maxAmmo;
}

// Takes a round without checking that one is left, so the caller must look at GetAmmo first or the
// count falls below zero.
void RescueWeaponHolder::FireWeapon() {
  if (settings.fireParticle) settings.fireParticle->Play();
  --ammo;
  if (!settings.model) return;
  // The kick: back and up, more for a heavier gun, and home again before the next shot can come.
  const float kick = 0.02f + 0.05f * settings.weaponData.recoilAmount;
  // A recoilAmount of 1 makes the kick 0.07, which punches the model 0.07 back and 0.028 up.
  tween::PunchPosition(*settings.model, {0, kick * 0.4f, -kick},
                       std::min(settings.weaponData.reFireDuration, 0.2f) + 0.05f,
                       {.vibrato = 2, .elasticity = 0.2f});
  tween::PunchRotation(*settings.model, {-4 * settings.weaponData.recoilAmount - 1, 0, 0}, 0.15f,
                       {.vibrato = 2, .elasticity = 0.2f});
}

// A bot's shot gets a random volume from 0.1 to 0.3, and is silent if neither case below matches
// its gun.
void RescueWeaponHolder::PlaySound(bool isBot) const {
  if (!isBot) return SoundManager::PlaySeries(settings.weaponData.shootSound, 0.03f);
  const float volume = Random().Range(0.1f, 0.3f);
  // A gunman carries the inventory's basic rifle, whose own sound is the player's: his is the far rifle's.
  if (settings.weaponData.shootSound == WhichSound::ShooterBot_Rifle ||
      settings.weaponData.type == WeaponType::rifle) {
    SoundManager::PlaySeries(WhichSound::ShooterBot_Rifle, 0.05f, volume);
  } else if (settings.weaponData.shootSound == WhichSound::Pistol) {
    SoundManager::PlaySeries(WhichSound::ShooterBot_Pistol, 0.05f, volume);
  }
}

void RescueWeaponHolder::StopSound() const { SoundManager::Stop(settings.weaponData.shootSound); }

// Does nothing for a gun that no arsenal has collected, since its callback is empty.
void RescueWeaponHolder::BreakWeapon() {
  if (returnWeaponToPool) returnWeaponToPool(*this);
}

float RescueWeaponHolder::GetAmmoPercentage() const {
  // A maxAmmo of 0 counts as 1, so that the range is never zero wide.
  return MHelper::GetPercentage(static_cast<float>(ammo), 0,
                                static_cast<float>(std::max(settings.weaponData.maxAmmo, 1)));
}

void ArsenalController::OnCreate() {
  Collect(settings.pistolParent.Get(), 1);
  Collect(settings.rifleParent.Get(), 2);
  Collect(settings.smgParent.Get(), 3);
  Collect(settings.shotgunParent.Get(), 4);
  Collect(settings.skinedWeaponParent.Get(), 0);
}

void ArsenalController::Collect(Node* parent, int key) {
  if (!parent) return;
  for (RescueWeaponHolder* weapon : parent->FindAll<RescueWeaponHolder>(Among::All)) {
    // The callback holds a bare pointer to this arsenal, so no gun may be broken once the arsenal
    // is gone.
    weapon->SetReturnEvent([this](RescueWeaponHolder& returned) { ReturnWeapon(returned); });
    if (key == 0) {
      skinedArsenal[weapon->GetWeaponID()] = *weapon;
    } else {
      // Filed by shelf here but by the gun's own id in ReturnWeapon, so the id in its record must
      // equal the shelf's key.
      basicArsenal[key].push_back(*weapon);
    }
  }
}

RescueWeaponHolder* ArsenalController::GetWeaponHolder(int weaponID) {
  if (weaponID >= 6 || weaponID < 1) {
    const auto found = skinedArsenal.find(weaponID);
    // A skinned gun stays in the map while it is lent, so a second request for its id gives the
    // same instance.
    if (found != skinedArsenal.end()) return found->second.Get();
    Log::Error("[Arsenal] no gun has the id {}", weaponID);
    return skinedArsenal.empty() ? nullptr : skinedArsenal.begin()->second.Get();
  }
  std::deque<Handle<RescueWeaponHolder>>& queue = basicArsenal[weaponID];
  if (queue.empty()) {
    Log::Error("[Arsenal] every gun of id {} is out", weaponID);
    return nullptr;
  }
  // Taken from the front and returned at the back, so the copies take turns.
  RescueWeaponHolder* weapon = queue.front().Get();
  queue.pop_front();
  return weapon;
}

void ArsenalController::ReturnWeapon(RescueWeaponHolder& weapon) {
  weapon.GetNode().SetParent(GetNode(), Keep::LocalPose);
  weapon.GetNode().SetActive(false);
  if (weapon.GetWeaponID() >= 6) return;
  std::deque<Handle<RescueWeaponHolder>>& queue = basicArsenal[weapon.GetWeaponID()];
  // A gun is never lent twice at once, however often it is handed back.
  if (std::ranges::find(queue, Handle<RescueWeaponHolder>(weapon)) == queue.end()) queue.emplace_back(weapon);
}

int ArsenalController::Idle(int weaponID) const {
  // Looks the id up without adding an empty queue for one that is unknown.
  const auto found = basicArsenal.find(weaponID);
  return found == basicArsenal.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace kestrow::Rescue
