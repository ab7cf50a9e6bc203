/*
 * Builds a row of three gift tiles and fills it from a list of gifts. AddGiftList makes the tiles
 * once; SetGifts then switches them on and off in place, so the same row can serve one rank after
 * another.
 */
#include "progression/ranks/gift_list.h"

#include "art/ui/kit.h"
#include "engine/ui/layout/layouts.h"

namespace kestrow {
namespace {

Node& AddTile(Node& row, std::string name, kit::Tone tone) {
  const kit::PlateStyle style{.tone = tone, .radius = 30, .outline = 5, .lip = 10, .shadow = false};
  return kit::AddPlate(row, std::move(name), {.size = {152, 160}}, style).GetNode();
}

Label& AddAmount(Node& tile, kit::Icon icon) {
  kit::AddIcon(tile, "Icon", {.at = {0, 24}, .size = {92, 92}}, icon);
  return kit::AddText(tile, "Amount", {.at = {0, -38}, .size = {136, 56}}, "", kit::Outlined(46));
}

void ShowAmount(Node& item, Label& label, int amount) {
  item.SetActive(true);
  label.SetText(std::to_string(amount));
}

}  // namespace

// Const although the tiles change, since the struct holds only handles to them. That also lets a
// lambda keep a copy and still reach the same tiles.
void GiftList::SetGifts(const std::vector<RankGift>& gifts) const {
  // An earlier rank may have had gifts that this one lacks, so all three are hidden first. An
  // empty list leaves the row blank.
  for (const Handle<Node>& item : {goldItem, diamondItem, skinItem}) item->SetActive(false);
  for (const RankGift& gift : gifts) {
    if (gift.giftType == RankRoadEnums::GiftType::Gold) {
      ShowAmount(*goldItem, *goldTxt, gift.amount);
    } else if (gift.giftType == RankRoadEnums::GiftType::Diamond) {
      ShowAmount(*diamondItem, *diamondTxt, gift.amount);
    } else {
      // Whatever is neither gold nor diamonds ends up here, so a new gift type would show as a
      // skin until it gets a branch. The amount is not displayed.
      skinItem->SetActive(true);
      skinImg->sprite = gift.skinIcon;
    }
  }
}

GiftList AddGiftList(Node& parent, const Placement& placement) {
  Node& row = AddElement<RowLayout>(parent, "Gifts", placement, LineOptions{.spacing = 14}).GetNode();
  Node& gold = AddTile(row, "GoldGift", kit::kBlue);
  Node& diamonds = AddTile(row, "DiamondGift", kit::kPurple);
  Node& skin = AddTile(row, "SkinGift", kit::kGold);
  return {.goldItem = gold,
          .diamondItem = diamonds,
          .skinItem = skin,
          .goldTxt = AddAmount(gold, kit::Icon::Gold),
          .diamondTxt = AddAmount(diamonds, kit::Icon::Diamond),
          .skinImg = kit::AddIcon(skin, "Picture", Stretched({6, 15, 6, 5}))};
}

}  // namespace kestrow
