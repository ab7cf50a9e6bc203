/*
 * Checks the weapon table: values stay within WeaponData's maxima, and the ids come in one fixed
 * order.
 */
#include "progression/inventory/weapon_data.h"

#include <gmock/gmock.h>

#include "progression/inventory/inventory_data_manager.h"

namespace kestrow::Rescue {
namespace {

TEST(WeaponDataTest, EveryGunHasItsSavedIdAndFitsItsCardsBars) {
  std::vector<int> ids;
  for (const WeaponData& weapon : Weapons()) {
    ids.push_back(weapon.weaponID);
    EXPECT_LE(weapon.damage, WeaponData::kMaxDamage);
    EXPECT_LE(weapon.maxAmmo, WeaponData::kMaxMagazine);
    EXPECT_LE(weapon.reFireDuration, WeaponData::kMaxReFireDuration);
    EXPECT_LE(weapon.reloadSeconds, WeaponData::kMaxReload);
  }
  EXPECT_THAT(ids, testing::ElementsAre(1, 11, 12, 3, 31, 32, 2, 21, 22, 4, 41, 42));
  // Although 12 is a weaponID above, it yields null here: the argument is not matched against
  // weaponID, and twelve weapons fill positions 0 to 11.
  for (const int none : {-1, 12}) EXPECT_EQ(InventoryDataManager::GetWeaponData(none), nullptr);
}

}  // namespace
}  // namespace kestrow::Rescue
