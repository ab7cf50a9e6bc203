/*
 * Builds one mission card with all its possible looks at once and hands the parts to a
 * MissionUIItem. AddMissionCard puts the pieces into one row in drawing order, from the mark
 * behind the picture to the buttons on top. Clicks are not wired here: the ladder's view adds its
 * handlers to both play buttons.
 */
#include "progression/ladders/mission_card_view.h"

#include "art/ui/kit.h"
#include "art/ui/rewarded_button.h"
#include "core/localization/shared_texts.h"
#include "progression/ladders/mission_pictures.h"

namespace kestrow {
namespace {

constexpr int kTextComplete = 878;
constexpr int kTextRankNeeded = 12409;

constexpr float kRadius = 36, kCardX = 50;
// Shared by the play button, the ad button, the stamp and the padlock, so that each appears in the
// same corner of the card.
const Placement kAction{anchor::kBottomRight, {-166, 80}, {280, 120}};

Node& AddDot(Node& row, std::string name, kit::Tone tone, float size) {
  const kit::PlateStyle style{.tone = tone, .radius = kFullyRound, .outline = 5, .lip = 8, .shadow = false};
  // The marker's place is given from the middle of the page, but the row stands 50 to the right of
  // it: -398 - 50 = -448 within the row.
  return kit::AddPlate(row, std::move(name), {.at = {kMarkerX - kCardX, 0}, .size = Vec2(size)}, style)
      .GetNode();
}

/// What sets the current mission apart lies behind the picture.
Node& AddCurrentMark(Node& row) {
  Node& mark = AddRect(row, "Current");
  // The halo reaches 12 beyond the card on each side, and its radius grows by the same 12 to keep
  // the corners parallel.
  AddShape(mark, "Halo", Stretched(-12), {.fill = palette::kGold, .radius = kRadius + 12});
  kit::AddIcon(AddDot(mark, "Dot", kit::kGold, 88), "Arrow", {.at = {3, 4}, .size = {46, 46}},
               kit::Icon::Play);
  return mark;
}

void AddPicture(Node& row, MissionUIItem& card) {
  Node& frame = AddElement<RectClip>(row, "Picture", Stretched(3), kRadius - 3).GetNode();
  card.backImg = kit::AddIcon(frame, "Back", Stretched());
  // The picture fills the whole frame, even if its own proportions differ.
  card.backImg->keepAspect = false;
  card.passivePanelObj =
      AddShape(frame, "Passive", Stretched(), {.fill = palette::kNavy.WithAlpha(0.5f)}).GetNode();
  // Added after the clipped picture, so that it covers the picture's edge, which lies 3 inside the
  // card.
  AddShape(row, "Rim", Stretched(),
           {.fill = kClear, .radius = kRadius, .outline = 6, .outlineColor = palette::kInk});
}

void AddStripe(Node& row, MissionUIItem& card) {
  // No fill is set, as the card gets two colours below to choose from.
  card.seritImg = AddShape(row, "Stripe", {anchor::kTopRight, {-166, -52}, {296, 68}},
                           {.radius = 22, .outline = 5, .outlineColor = palette::kInk});
  card.missionTxt = kit::AddText(card.seritImg->GetNode(), "MissionTitle", Stretched({16, 8, 16, 4}), "",
                                 kit::Outlined(42));
  card.missionTxt->format.wrap = false;
  card.activeSeritColor = palette::kOrange;
  card.passiveSeritColor = palette::kSlate;
}

// References to parts that belong to the scene; the struct only carries them to AddNeed.
struct NeedRow {
  Node& node;
  Image& icon;
  Label& label;
};

NeedRow AddNeedRow(Node& holder, std::string name, Sprite icon, const kit::Text& text) {
  Node& row = AddRect(holder, std::move(name));
  return {row, kit::AddIcon(row, "Icon", {anchor::kLeft, {40, 2}, {74, 74}}, std::move(icon)),
          kit::AddText(row, "Need", Stretched({80, 6, 16, 4}), text, kit::Outlined(38))};
}

// The three rows fill the same holder and would lie on top of one another, so the card gets a
// handle to each to show them singly. For gold and diamonds the icon is fixed and the label
// changes; for a rank the text is fixed and the image changes, which is why it starts without a
// sprite.
void AddNeed(Node& row, MissionUIItem& card) {
  Node& holder = AddShape(row, "Needs", {anchor::kBottomLeft, {124, 48}, {212, 62}},
                          {.fill = palette::kInk.WithAlpha(0.85f), .radius = kFullyRound})
                     .GetNode();
  const NeedRow rank = AddNeedRow(holder, "Rank", {}, kTextRankNeeded);
  const NeedRow gold = AddNeedRow(holder, "Gold", kit::IconSprite(kit::Icon::Gold), "");
  const NeedRow diamond = AddNeedRow(holder, "Diamond", kit::IconSprite(kit::Icon::Diamond), "");
  card.needObj = holder;
  card.RankObj = rank.node;
  card.rankImg = rank.icon;
  card.GoldObj = gold.node;
  card.goldTxt = gold.label;
  card.DiamondObj = diamond.node;
  card.diamondTxt = diamond.label;
}

// The tick in the margin and the stamp on the card share one parent, so that a single switch shows
// or hides both.
Node& AddCompleteStamp(Node& row) {
  Node& complete = AddRect(row, "Complete");
  kit::AddIcon(AddDot(complete, "Dot", kit::kGreen, 76), "Tick", {.at = {0, 4}, .size = {44, 44}},
               kit::Icon::Tick);
  Node& stamp = AddShape(complete, "Stamp", {kAction.anchors, kAction.at + Vec2(0, 14), {290, 92}},
                         {.fill = palette::kDeepGreen, .radius = 20, .outline = 7, .outlineColor = kWhite})
                    .GetNode();
  kit::AddText(stamp, "Done", Stretched(16), kTextComplete, kit::Plain(44, kWhite)).format.wrap = false;
  stamp.SetLocalEuler({0, 0, 7});
  return complete;
}

Node& AddLock(Node& row) {
  Node& lock = AddRect(row, "Locked");
  AddDot(lock, "Dot", kit::kSlate, 56);
  // Raised by 16 from the buttons' place, to {-166, 96}.
  kit::AddIcon(lock, "Padlock", {kAction.anchors, kAction.at + Vec2(0, 16), {120, 120}}, kit::Icon::Lock);
  return lock;
}

}  // namespace

MissionUIItem& AddMissionCard(Node& page, float y, float delay) {
  Node& row = AddRect(page, "MissionCard", {anchor::kTop, {kCardX, y}, kMissionPictureSize});
  kit::PopWhenShown(row, delay);
  auto& card = row.Add<MissionUIItem>();
  card.currentObj = AddCurrentMark(row);
  AddPicture(row, card);
  AddStripe(row, card);
  AddNeed(row, card);
  card.completePanelObj = AddCompleteStamp(row);
  card.lockObj = AddLock(row);
  card.playBtnObj =
      kit::AddButton(row, "MissionPlayButton", kAction, {.text = kTextPlay, .pulse = true}).node;
  card.playVidBtnObj = AddRewardedButton(row, "MissionAdButton", kAction, kTextPlay).node;
  return card;
}

}  // namespace kestrow
