#pragma once

#include <string>

#include "art/ui/icons.h"
#include "art/ui/theme.h"

namespace kestrow {

/// What the game advertises when nobody else does: itself, with a tip and a slogan.
struct HouseAd {
  std::string emoji;
  kit::Tone tone;
  int tipText = 0;
  int sloganText = 0;
};

/// Any number will do: assets/house_ads.json is gone round again.
HouseAd HouseAdNumber(int number);

/// A pale disc, on which an emoji shows whatever the ad's colour. Gives the picture to fill.
Image& AddEmblem(Node& parent, const Placement& placement);

}  // namespace kestrow
