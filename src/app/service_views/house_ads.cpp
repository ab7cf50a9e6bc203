/*
 * Picks house ads from the data file and draws the disc that their emoji sit on.
 */
#include "app/service_views/house_ads.h"

#include "engine/ui/shape.h"

namespace kestrow {

// The cast to unsigned keeps the index in range for negative numbers too. With 10 entries, 23
// gives entry 3. The list must not be empty, as its size is the divisor.
HouseAd HouseAdNumber(int number) {
  const std::vector<Record> ads = Record::Load("house_ads.json").Items();
  const Record& ad = ads.at(static_cast<unsigned>(number) % ads.size());
  const Color face = palette::Read(ad["color"]);
  return {ad["emoji"].Text(), {face, palette::Darker(face, 0.4f)}, ad["tip"].Int(), ad["slogan"].Int()};
}

Image& AddEmblem(Node& parent, const Placement& placement) {
  const float side = placement.size.y;
  const BoxStyle disc{.fill = palette::kCream,
                      .radius = kFullyRound,
                      .outline = 3 + side / 70,
                      .outlineColor = palette::kInk};
  return kit::AddIcon(AddShape(parent, "Emblem", placement, disc).GetNode(), "Picture",
                      Stretched(side * 0.17f));
}

}  // namespace kestrow
