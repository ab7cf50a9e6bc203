/*
 * Builds one row of the road: the medal on the left, and the card with name, XP, lock, tag and
 * gifts on the right. The builders store the parts that change in the RankRoadItem, which is blank
 * until its `Init` sets texts, colours and visibility. The gift button toggles the box through the
 * item.
 */
#include "progression/ranks/page/rank_row_view.h"

#include "art/ui/kit.h"
#include "progression/ranks/page/rank_road_item.h"

namespace kestrow {
namespace {

constexpr int kTextYou = 12021;

void AddMedal(Node& row, RankRoadItem& item) {
  Node& medal = AddRect(row, "Medal", {.at = {kRankMedalX, 0}, .size = {196, 196}});
  // 16 wider than the medal on each side, so it shows as a ring around the plate when the rank is
  // reached.
  item.outline = AddShape(medal, "Outline", Stretched(-16),
                          {.fill = palette::kGreen,
                           .radius = kFullyRound,
                           .outline = kit::kOutline,
                           .outlineColor = palette::kInk})
                     .GetNode();
  item.iconBackImg = kit::AddPlate(medal, "Back", Stretched(),
                                   {.radius = kFullyRound, .lip = 0, .gloss = false, .shadow = false});
  item.rankImg = kit::AddIcon(medal, "Insignia", Stretched(16));
  item.activeIcon = kit::kPaper;
  item.passiveIcon = kit::kSlate;
}

Node& AddCard(Node& row, RankRoadItem& item) {
  // The left edge is at 122 - 375 = -253. The medal's ring ends at -390 + 98 + 16 = -276, which
  // leaves 23 between them.
  item.backFrameImg = kit::AddPlate(row, "Card", {.at = {122, 0}, .size = {750, 206}}, {.gloss = false});
  item.activeColor = kit::kGold;
  item.plainColor = kit::kPaper;
  Node& card = item.backFrameImg->GetNode();
  item.rankNameTxt = kit::AddText(card, "Name", {anchor::kLeft, {40, 42}, {500, 80}, {0, 0.5f}}, "",
                                  kit::Plain(60, palette::kInk, TextAlign::Left));
  kit::AddIcon(card, "XpIcon", {anchor::kLeft, {70, -36}, {64, 64}}, kit::Icon::Xp);
  item.xpTxt = kit::AddText(card, "Xp", {anchor::kLeft, {114, -36}, {200, 60}, {0, 0.5f}}, "",
                            kit::Plain(46, palette::kNavy, TextAlign::Left));
  return card;
}

Node& AddLock(Node& card) {
  Node& veil = AddShape(card, "Locked", Stretched(), {.fill = palette::kNavy.WithAlpha(0.38f), .radius = 40})
                   .GetNode();
  // The negative x puts the lock outside the card, on the medal's lower right rim. As a child of
  // the veil it comes and goes with it.
  kit::AddIcon(veil, "Lock", {anchor::kBottomLeft, {-68, 32}, {84, 84}}, kit::Icon::Lock);
  return veil;
}

Node& AddYouTag(Node& card) {
  const kit::PlateStyle style{.tone = kit::kGreen, .radius = kFullyRound, .lip = 8, .shadow = false};
  Node& tag = kit::AddPlate(card, "You", {.at = {60, -34}, .size = {190, 76}}, style).GetNode();
  kit::AddText(tag, "Label", kit::OnFace(style, 2), kTextYou);
  tag.Add<kit::PlayWhenShown>(kit::Pulse);
  return tag;
}

/// Grows out of the gift button, over the row's name.
void AddGiftBox(Node& card, RankRoadItem& item) {
  const Placement place{anchor::kRight, {-186, 0}, {550, 216}, {1, 0.5f}};
  Node& box = AddRect(card, "GiftBox", place).SetActive(false);
  box.Add<kit::PlayWhenShown>(kit::PopIn);
  // A square on its corner, in the colour of the box. Its tip reaches about 37 from its centre, to
  // 155 left of the card's right edge, and so just over the gift button, whose left side is at
  // 168.
  AddShape(box, "Tail", {anchor::kRight, {-6, 4}, {52, 52}}, {.fill = palette::kInk, .radius = 8})
      .GetNode()
      .SetLocalEuler({0, 0, 45});
  AddShape(box, "Back", Stretched(), {.fill = palette::kInk, .radius = 44});
  item.giftBox = box;
  item.gifts = AddGiftList(box, Stretched());
}

void AddGiftButton(Node& card, RankRoadItem& item) {
  kit::AddIconButton(card, "GiftButton", {anchor::kRight, {-98, 6}, {140, 140}},
                     {.tone = kit::kPurple, .icon = EmojiSprite("🎁")})
      .button->clicked.Add(item, &RankRoadItem::OnGiftButtonClick);
}

}  // namespace

RankRoadItem& AddRankRow(Node& road, std::string name, float y, bool hasGifts) {
  auto& item = AddElement<RankRoadItem>(road, std::move(name), {anchor::kBottom, {0, y}, {1080, 220}});
  AddMedal(item.GetNode(), item);
  Node& card = AddCard(item.GetNode(), item);
  item.totalLockObj = AddLock(card);
  item.youObj = AddYouTag(card);
  // These come after the veil, so a locked row shows its gifts undimmed. The box is built even for
  // a rank without gifts, since `Init` hands every row its list; with no button, nothing in the
  // row opens it.
  if (hasGifts) AddGiftButton(card, item);
  AddGiftBox(card, item);
  return item;
}

}  // namespace kestrow
