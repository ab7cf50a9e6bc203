/*
 * Builds the quests' part of the home page and wires it to a QuestSystem. The builders create the
 * nodes and leave handles to them in the system's public slots, through which they are filled and
 * switched later. Clicks travel the other way: the claim and close buttons call the system, while
 * the rail button goes through the main page. A payment comes back as the `paid` event, which
 * CelebrateClaims turns into a flight of gold or diamonds.
 */
#include "liveops/quests/quest_view.h"

#include "art/effects/ui_effects.h"
#include "art/props/prizes.h"
#include "art/ui/kit.h"
#include "core/localization/shared_texts.h"
#include "liveops/quests/quest_system.h"
#include "shell/flow/game_manager.h"
#include "shell/home/flyer_view.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

constexpr int kTextTitle = 13550;
constexpr int kTextRailCaption = 13551;
constexpr int kTextToday = 13552;
constexpr int kTextThisWeek = 13553;
constexpr int kTextBonus = 13554;

constexpr float kRowHeight = 196;
constexpr float kSideMargin = 22;
// 210 in all: the daily rows start at 106, 316 and 526, and one more pitch gives 736, the top that
// BuildPanel writes out for the bonus. A change here means moving that number and those below it.
constexpr float kRowPitch = kRowHeight + 14;
constexpr float kTileRoom = 176, kRewardRoom = 236;  ///< At a row's two ends.

struct RowLook {
  kit::Tone plate;
  kit::Tone accent;
};
constexpr RowLook kDailyLook{kit::kMist, kit::kBlue};
constexpr RowLook kWeeklyLook{{Rgb(0xe6dbff), palette::kLilac}, kit::kPurple};

/// Between a row's tile and its reward.
Placement InMiddle(float y, float height) {
  // A negative width on kAcross is taken off the parent's: the strip is 412 narrower than the row,
  // and its centre moves (176 - 236) / 2 = 30 to the left, which leaves 176 free on the left and
  // 236 on the right.
  return {anchor::kAcross, {(kTileRoom - kRewardRoom) / 2, y}, {-kTileRoom - kRewardRoom, height}};
}

// Centred 118 in from the right edge, the middle of kRewardRoom, so a claim button 206 wide has 15
// on either side.
Placement AtEnd(Vec2 size) { return {anchor::kRight, {-kRewardRoom / 2, 5}, size}; }

/// Returns the countdown's label.
Label& AddHeading(Node& page, const std::string& name, float top, int text) {
  Node& heading = AddRect(page, name, kit::Across(top, 76, kSideMargin));
  // The title stops 320 short of the right edge, which keeps a long translation clear of the pill,
  // 280 wide and 4 in.
  kit::AddText(heading, "Title", Stretched({14, 0, 320, 0}), text,
               kit::Plain(50, palette::kNavy, TextAlign::Left));
  const Placement place{anchor::kRight, {-4, 0}, {280, 64}, {1, 0.5f}};
  return *kit::AddPill(heading, "Countdown", place, kit::IconSprite(kit::Icon::Clock)).label;
}

Node& AddDoneMark(Node& row) {
  Node& mark = kit::AddIcon(row, "Claimed", AtEnd({120, 120}), kit::Icon::Check).GetNode();
  mark.Add<kit::PlayWhenShown>(kit::PopIn);
  return mark;
}

void AddWaitingReward(Node& row, const RowLook& look, QuestUIElems& slot) {
  Node& well = AddShape(row, "Reward", AtEnd({190, 154}), {.fill = look.plate.shade, .radius = 26}).GetNode();
  slot.questNotCompletedObj = well;
  slot.nonRewardImage = kit::AddIcon(well, "Icon", {.at = {0, 22}, .size = {92, 92}});
  slot.questnotCompRewardText =
      kit::AddText(well, "Amount", {.at = {0, -42}, .size = {170, 60}}, "", kit::Outlined(48));
}

Button& AddClaimButton(Node& row, QuestUIElems& slot) {
  const kit::ButtonParts claim =
      kit::AddButton(row, "ClaimButton", AtEnd({206, 160}), {.tone = kit::kGreen, .pulse = true});
  Node& face = *claim.face;
  slot.questCompletedObj = claim.node;
  slot.rewardImage = kit::AddIcon(face, "Icon", {.at = {-52, 28}, .size = {62, 62}});
  slot.questCompRewardText = kit::AddText(face, "Amount", {.at = {34, 26}, .size = {104, 60}}, "");
  kit::AddText(face, "Claim", {.at = {0, -32}, .size = {176, 56}}, kTextClaim, kit::Outlined(42));
  return *claim.button;
}

/// Returns the row's claim button.
Button& AddQuestRow(Node& page, const std::string& name, float top, const RowLook& look, QuestUIElems& slot) {
  // The tick, the waiting reward and the claim button are built over one another at the row's end,
  // and none is hidden here: claimedObj, questNotCompletedObj and questCompletedObj are the
  // switches between them. The returned button has no handler yet; BuildPanel adds it.
  Node& row =
      kit::AddPlate(page, name, kit::Across(top, kRowHeight, kSideMargin), kit::Matte(look.plate)).GetNode();
  const kit::PlateStyle tileStyle{.tone = look.accent, .radius = 32, .outline = 5, .lip = 9, .shadow = false};
  Node& tile = kit::AddPlate(row, "Tile", {anchor::kLeft, {88, 5}, {138, 146}}, tileStyle).GetNode();
  slot.questIcon = kit::AddIcon(tile, "Icon", kit::OnFace(tileStyle, 12));
  slot.questDescText =
      kit::AddText(row, "Goal", InMiddle(40, 100), "", kit::Plain(36, palette::kInk, TextAlign::Left));
  const kit::BarParts bar = kit::AddBar(row, "Progress", InMiddle(-44, 56), {.text = ""});
  slot.questCompleteSlider = bar.slider;
  slot.questCompleteAmountText = bar.label;
  slot.claimedObj = AddDoneMark(row);
  AddWaitingReward(row, look, slot);
  return AddClaimButton(row, slot);
}

void BuildBonus(Node& page, float top, QuestSystem& quests) {
  const kit::Tone sunny{Rgb(0xffe9a8), Rgb(0xf2c24e)};
  Node& row = kit::AddPlate(page, "Bonus", kit::Across(top, 176, kSideMargin), kit::Matte(sunny)).GetNode();
  kit::AddIcon(row, "Chest", {anchor::kLeft, {88, 6}, {152, 152}}, ChestPicture(1))
      .GetNode()
      .Add<kit::PlayWhenShown>(kit::Wiggle);
  // Two lines' room: in most languages the line is longer than in English.
  kit::AddText(row, "Goal", InMiddle(42, 80), kTextBonus, kit::Plain(36, palette::kInk, TextAlign::Left));
  const kit::BarParts bar = kit::AddBar(row, "Progress", InMiddle(-36, 56), {.tone = kit::kGold, .text = ""});

  const Sprite diamond = kit::IconSprite(kit::Icon::Diamond);
  const std::string amount = std::to_string(QuestBonusBar::kDiamonds);
  Node& prize = kit::AddIcon(row, "Prize", AtEnd({124, 124}), diamond).GetNode();
  kit::AddText(prize, "Amount", {.at = {50, -36}, .size = {90, 70}}, amount, kit::Outlined(60));
  // Stretched from 200 on the left to 44 short of the right edge, the button lies over the goal,
  // the bar and the prize, so while shown it takes their place and leaves the chest in view.
  const kit::ButtonParts claim =
      kit::AddButton(row, "ClaimButton", Stretched({kTileRoom + 24, 26, 44, 16}),
                     {.tone = kit::kGreen, .text = {kTextClaim, {amount}}, .icon = diamond, .pulse = true});
  claim.button->clicked.Add(quests, &QuestSystem::Button_ClaimDiamond);
  // Filled by position, so the order has to follow the fields of QuestBonusBar.
  quests.bonusBar = {bar.slider, bar.label, claim.node, prize, AddDoneMark(row)};
}

void BuildPanel(HomeSlots& home, QuestSystem& quests) {
  const kit::PopupParts popup =
      kit::AddPopup(*home.popupLayer, "Quests", {.title = kTextTitle, .size = {1000, 1410}, .at = {0, -30}});
  popup.close->clicked.Add(quests, [&quests] { quests.Button_OnQuestPanel(false); });
  quests.newQuestPanel = popup.node->SetActive(false);
  home.CloseBeforeOverlays(*popup.node);

  Node& page = *popup.page;
  quests.dailyCounterText = AddHeading(page, "Today", 20, kTextToday);
  // The handler copies `slot`, as the loop variable is gone by the time of a click. Node names
  // count from 1 and indices from 0: "Quest1" claims index 0.
  for (int slot = 0; slot < QuestSystem::kDailySlots; ++slot) {
    AddQuestRow(page, fmt::format("Quest{}", slot + 1), 106 + slot * kRowPitch, kDailyLook,
                quests.questUIElems[slot])
        .clicked.Add(quests, [&quests, slot] { quests.Button_OnClaimClicked(slot); });
  }
  BuildBonus(page, 736, quests);
  quests.weeklyCounterText = AddHeading(page, "ThisWeek", 942, kTextThisWeek);
  AddQuestRow(page, "WeeklyQuest", 1028, kWeeklyLook, quests.questWeeklyUIElems)
      .clicked.Add(quests, [&quests] { quests.Button_OnWeeklyClaimClicked(0); });
}

void BuildRailButton(HomeSlots& home, QuestSystem& quests) {
  RailButton& entry =
      AddRailButton(*home.rightRail, "QuestButton",
                    {.order = RailOrder::Quests, .icon = EmojiSprite("📋"), .caption = kTextRailCaption});
  entry.button->clicked.Add(*home.mainPage, &MainPageManager::OnQuestButtonClick);
  home.SetTutorialButton(TutorialTypes::Quests, *entry.button);
  quests.questButtonMain = entry.GetNode().SetActive(false);
  quests.questButtonAlert = entry.badge.node;
}

void CelebrateClaims(HomeSlots& home, QuestSystem& quests) {
  // Both flyers are made once and serve every payment. The handler may capture them by reference
  // because they name objects on the flyer layer, not locals of this function.
  UFOItem& gold = AddFlyer(*home.flyerLayer, "QuestGold", home.gold);
  UFOItem& diamonds = AddFlyer(*home.flyerLayer, "QuestDiamonds", home.diamonds);
  quests.paid.Add(gold, [&gold, &diamonds](Node& button, QuestRewardType currency, int amount) {
    (currency == QuestRewardType::Gold ? gold : diamonds).FlyFrom(button, amount);
    // The stars go on the button's parent, since the placement read from the button is relative to
    // it.
    PlayUiEffect(*button.Parent(), UiEffect::Stars, RectOf(button).GetPlacement());
    GameManager::PlayUfoAppearSound();
  });
}

}  // namespace

// Meant to run once per home page: another call would add a second QuestSystem and put it in
// IQuests::current. The managers, layers, rail and main page in `home` must exist already, as they
// are used unchecked.
void BuildQuests(HomeSlots& home) {
  auto& quests = home.managers->Add<QuestSystem>();
  IQuests::current = quests;
  quests.records = QuestRecords::Read(Record::Load("liveops/quests.json"));
  quests.mainPage = home.mainPage;
  BuildRailButton(home, quests);
  BuildPanel(home, quests);
  CelebrateClaims(home, quests);
}

}  // namespace kestrow
