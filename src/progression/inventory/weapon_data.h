#pragma once

#include <vector>

#include "core/util/sound/which_sound.h"
#include "engine/math/vector.h"

namespace kestrow::Rescue {

enum class WeaponType { pistol = 1, rifle, semigun, shotgun };

/// One weapon of the rescue shooter. The inventory's gun cards show four of its numbers.
struct WeaponData {
  // What fills a card's bars. No record goes beyond them.
  static constexpr float kMaxDamage = 35, kMaxMagazine = 55, kMaxReFireDuration = 0.5f, kMaxReload = 1.6f;

  WeaponType type = WeaponType::pistol;
  int weaponID = 1;           ///< Below 6 it is the basic weapon of its type, and equals that.
  bool isBuckShot = false;    ///< One shot is five pellets.
  bool CanRapidFire = false;  ///< Fires for as long as the finger is held.
  float reFireDuration = 0;   ///< Seconds between two shots.
  float recoilAmount = 0;
  int maxAmmo = 0;
  int damage = 0;  ///< Of one bullet or pellet.
  bool isLeftHand = false;
  bool isReloadLeftHand = false;  ///< Stays in its hand for a reload, instead of going to the right one.
  /// Seconds that a reload lasts, as the cards draw it, less as better: the record's "reloadSpeed", which
  /// the cards have always drawn as a time. The shooter's arms play their reload clip at its length over
  /// this, so that the gun keeps the time that its card shows.
  float reloadSeconds = 1;
  WhichSound shootSound = WhichSound::Pistol;
  Vec3 startPosition, startRotation, startScale{1};  ///< In the hand.
  bool hasReloadRotation = false;                    ///< Takes the pose below while it is reloaded.
  Vec3 r_startPosition, r_startRotation, r_startScale{1};
};

/// In the order of the inventory's guns.
const std::vector<WeaponData>& Weapons();

}  // namespace kestrow::Rescue
