#include "app/service_views/house_ads.h"

#include "art/ui/text.h"
#include "engine/ui/shape.h"

namespace kestrow {
namespace {

constexpr int kTextAd = 10300;

}  // namespace

HouseAd HouseAdNumber(int number) {
  const std::vector<Record> ads = Record::Load("house_ads.json").Items();
  const Record& ad = ads.at(static_cast<unsigned>(number) % ads.size());
  const Color face = palette::Read(ad["color"]);
  return {ad["emoji"].Text(), {face, palette::Darker(face, 0.4f)}, ad["tip"].Int(), ad["slogan"].Int()};
}

Node& AddAdTag(Node& parent, const Placement& placement) {
  const BoxStyle style{.fill = palette::kGold, .radius = 14, .outline = 4, .outlineColor = palette::kInk};
  Node& tag = AddShape(parent, "AdTag", placement, style).GetNode();
  kit::AddText(tag, "Label", Stretched({8, 4, 8, 4}), kTextAd, kit::Plain(placement.size.y * 0.66f));
  return tag;
}

}  // namespace kestrow
