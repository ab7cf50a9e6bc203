/*
 * Holds the fixed ids under which characters, dogs, cars and guns are reported, and finds one by
 * tab and item number.
 */
#include "services/analytics/inventory_items_base_map.h"

#include <array>
#include <vector>

namespace kestrow {

const std::string& InventoryItemsBaseMap::MapValue(int tab, int item) {
  // Built once, on the first call, so the returned references stay valid. Saved selections are
  // positions in these lists, so add new ids at the end of a list.
  static const std::array<std::vector<std::string>, 4> kIds = {{
      {"base_male_police", "sheriff_police", "fbi_police", "swat_police", "masked_police", "muscle_police",
       "secret_agent_police", "base_women_police", "women_fbi_police", "women_skirt_police", "tessor_police",
       "skyvane_police", "quendal_police", "tollis_police", "brevo_police", "sarneth_police",
       "holvik_police"},
      {"base_labrador_dog", "doberman_dog", "shepard_dog", "pitbull_dog", "akita_dog", "corgi_dog",
       "dalmatian_dog", "husky_dog", "pug_dog", "terrier_dog"},
      {"base_classic_car", "suv_car", "van_car", "muscle_car", "english_car", "bat_car", "sport_car",
       "cyberpunk_car", "pickup_car", "armored_car", "tessor_car", "skyvane_car"},
      {"base_pistol_gun", "pistol_2_gun", "pistol_3_gun", "machine_1_gun", "machine_2_gun", "machine_3_gun",
       "ak_1_gun", "ak_2_gun", "ak_3_gun", "shotgun_1_gun", "shotgun_2_gun", "shotgun_3_gun"},
  }};
  // Both lookups are checked: a negative or too large number throws std::out_of_range. Tab 1 with
  // item 2 gives "shepard_dog".
  return kIds.at(tab).at(item);
}

}  // namespace kestrow
