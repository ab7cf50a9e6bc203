/*
 * Loads the shooter's weapons from a JSON file, once, at the first call of Weapons. Each weapon's
 * own numbers are joined with those of its family, which is found by the weapon's "type" text, so
 * that text must be both a key under "families" and a name that ReadType knows.
 */
#include "progression/inventory/weapon_data.h"

#include "engine/data/record.h"

namespace kestrow::Rescue {
namespace {

WeaponType ReadType(const Record& name) {
  using enum WeaponType;
  return name.Choice<WeaponType>(
      {{"pistol", pistol}, {"rifle", rifle}, {"semigun", semigun}, {"shotgun", shotgun}});
}

WhichSound ReadSound(const Record& name) {
  // Fail must not return, since the line after it reads the optional.
  const std::optional<WhichSound> cue = SoundNamed(name.Text());
  if (!cue) name.Fail("there is no such sound");
  return *cue;
}

/// `family` has what all weapons of a type share.
WeaponData ReadWeapon(const Record& weapon, const Record& family) {
  // The fields stand in the order in which WeaponData declares them, as C++ demands of designated
  // initialisers. A family without "r_startRotation" has no reload pose, whatever its other "r_"
  // entries say, and a missing scale counts as 1.
  return {.type = ReadType(weapon["type"]),
          .weaponID = weapon["weaponID"].Int(),
          .isBuckShot = family["isBuckShot"].Bool(false),
          .CanRapidFire = family["CanRapidFire"].Bool(false),
          .reFireDuration = weapon["reFireDuration"].Float(),
          .recoilAmount = family["recoilAmount"].Float(),
          .maxAmmo = weapon["maxAmmo"].Int(),
          .damage = weapon["damage"].Int(),
          .isLeftHand = family["isLeftHand"].Bool(false),
          .isReloadLeftHand = family["isReloadLeftHand"].Bool(false),
          .reloadSeconds = weapon["reloadSpeed"].Float(),
          .shootSound = ReadSound(family["shootSound"]),
          .startPosition = family["startPosition"].Vector3(),
          .startRotation = family["startRotation"].Vector3(),
          .startScale = family["startScale"].Vector3(Vec3(1)),
          .hasReloadRotation = family["r_startRotation"].Exists(),
          .r_startPosition = family["r_startPosition"].Vector3({}),
          .r_startRotation = family["r_startRotation"].Vector3({}),
          .r_startScale = family["r_startScale"].Vector3(Vec3(1))};
}

}  // namespace

const std::vector<WeaponData>& Weapons() {
  // A static local is set up once, even if several threads call at the same time, and the
  // reference stays valid until the program ends.
  static const std::vector<WeaponData> weapons = [] {
    const Record file = Record::Load("inventory/weapons.json");
    return file["weapons"].List(
        [&](const Record& weapon) { return ReadWeapon(weapon, file["families"][weapon["type"].Text()]); });
  }();
  return weapons;
}

}  // namespace kestrow::Rescue
