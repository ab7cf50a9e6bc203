#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/texture.h"

namespace kestrow {

class RankRoadItem;

namespace RankRoadEnums {
/// The skins are in the order of the inventory's tabs.
enum class GiftType { Gold, Diamond, SkinChar, SkinDog, SkinCar };
}  // namespace RankRoadEnums

struct RankGift {
  RankRoadEnums::GiftType giftType{};
  int amount = 0;  ///< For a skin, its index in its tab.
  Sprite skinIcon;
};

struct RankData {
  std::string name;  ///< For analytics.
  int localID = 0;   ///< Its title.
  Sprite icon;
  std::vector<RankGift> gifts;
  int xpToActivate = 0;       ///< From the save, and then from remote configuration.
  Handle<RankRoadItem> item;  ///< Its row on the rank page.
};

/// From the lowest rank up, as yet without rows.
std::vector<RankData> LoadRankTable();

}  // namespace kestrow
