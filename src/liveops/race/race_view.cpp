/*
 * Builds the race's rail button, its offer popup and its race popup on the home page, and hands
 * the event manager handles to the parts it will work with. Clicks, the countdown's end and the
 * flyer's end are all routed to that manager, so the builders hold no state and decide nothing
 * about the race. The manager and its countdown have to exist before the popups, which store their
 * labels and sprites in them.
 */
#include "liveops/race/race_view.h"

#include "art/effects/ui_effects.h"
#include "art/props/prizes.h"
#include "core/localization/shared_texts.h"
#include "liveops/race/race_countdown.h"
#include "liveops/race/race_props.h"
#include "shell/flow/game_manager.h"
#include "shell/home/flyer_view.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

using namespace RaceEvent;

constexpr int kTextTitle = 14000;
constexpr int kTextRailCaption = 14001;
constexpr int kTextStart = 14002;
constexpr int kTextDecline = 14003;
constexpr int kTextLost = 14005;
constexpr int kTextOk = 14006;

constexpr float kMargin = 20;
constexpr float kFooterHeight = 216;
// The track's height and the claim card's offset both follow from this, so the card keeps clear of
// the player's lane when it changes.
constexpr float kLaneHeight = 128;

// The negative width is an inset from the parent's: one margin at the left and one at the right.
// The pivot at the bottom makes the height grow upwards from the margin.
Placement Footer() { return {anchor::kBottomEdge, {0, kMargin}, {-2 * kMargin, kFooterHeight}, {0.5f, 0}}; }

// Each call appends one more label to the same countdown, which is how the offer and the race
// panel show the same time. The manager's countdown must be set by then.
void AddCountdown(Node& page, float top, RaceEventManager& race) {
  const kit::PillParts pill = kit::AddPill(page, "Countdown", {anchor::kTop, {0, -top}, {600, 66}},
                                           kit::IconSprite(kit::Icon::Clock));
  race.raceCountdown->timeTxt.push_back(pill.label);
}

void AddCrossedFlags(Node& window) {
  // The side serves as both the sign of the offset and the horizontal scale, so the left flag is
  // the mirror image of the right one.
  for (const float side : {-1.0f, 1.0f}) {
    Node& pole = AddRect(window, "Flag", {anchor::kTop, {side * 372, 24}, {130, 130}});
    pole.SetLocalScale({side, 1, 1});
    kit::AddIcon(pole, "Cloth", Stretched(), EmojiSprite("🏁")).GetNode().Add<kit::PlayWhenShown>(kit::Wiggle);
  }
}

// The popup starts hidden and its node goes to the manager as the starter panel. The decline
// button is handed over together with its delay, so that the manager can time its appearance.
void BuildOffer(HomeSlots& home, RaceEventManager& race, const RaceRecords& records) {
  const kit::PopupParts popup =
      kit::AddPopup(*home.popupLayer, "RaceOffer",
                    {.title = kTextTitle, .size = {1000, 1400}, .at = {0, -30}, .closeName = ""});
  race.starterPanel = popup.node->SetActive(false);
  AddCrossedFlags(*popup.window);

  Node& page = *popup.page;
  Node& scenery = AddScenery(page, kit::Across(kMargin, 690));
  // Raised by 270 units, which leaves room under the podium for the road of 250 and a gap of 20.
  Node& stand = AddRect(scenery, "Stand", Stretched({.bottom = 270}));
  AddShape(stand, "Verge", {anchor::kBottomEdge, {}, {0, 110}}, {.fill = palette::kGrass});
  AddPodium(stand);
  AddCarsAtSpeed(scenery, records);
  AddCountdown(page, 62, race);
  race.starterInfoTxt =
      kit::AddText(page, "Pitch", {anchor::kTop, {0, -812}, {840, 176}}, "", kit::Plain(42, palette::kNavy));
  kit::AddButton(page, "StartButton", {anchor::kBottom, {0, 226}, {600, 176}},
                 {.tone = kit::kGreen, .text = kTextStart, .pulse = true})
      .button->clicked.Add(race, &RaceEventManager::OnStartBtnClick);

  const kit::ButtonParts decline =
      kit::AddTextButton(page, "NoThanksButton", {anchor::kBottom, {0, 70}, {520, 100}}, kTextDecline,
                         kit::Plain(44, palette::kDeepSlate));
  // Tied to being shown, so the button pops in when it appears and not when the popup is built.
  decline.node->Add<kit::PlayWhenShown>(kit::PopIn);
  decline.button->clicked.Add(race, &RaceEventManager::OnNoThanksBtnClick);
  race.noThanksBtnObj = decline.node;
  race.noThanksDelay = records.declineDelay;
}

Node& AddResultCard(Node& parent, std::string name, const Placement& placement, kit::Tone tone) {
  return kit::AddPlate(parent, std::move(name), placement, {.tone = tone, .gloss = false, .shadow = false})
      .GetNode();
}

// Returns the button without any listener, because the claim and the loss each add their own
// handler and their own sound.
Button& AddResultButton(Node& card, std::string name, kit::Tone tone, int text) {
  return *kit::AddButton(card, std::move(name), {anchor::kRight, {-166, 6}, {280, 150}},
                         {.tone = tone, .text = text, .pulse = true})
              .button;
}

/// The panel's node goes to the height of the player's lane, and the card hangs below that.
void BuildClaim(Node& page, RaceEventManager& race) {
  // Has no height, so the node's position is one line that can be laid on the middle of the
  // player's lane.
  Node& claim = AddRect(page, "Claim", {anchor::kBottomEdge, {0, kMargin}, {-2 * kMargin, 0}});
  // Half a lane is 64 and the gap 14, so the card's top edge hangs 78 units under the node. The
  // pivot at the top makes it extend downwards from there.
  const Placement below{anchor::kTopEdge, {0, -kLaneHeight / 2 - 14}, {0, kFooterHeight}, {0.5f, 1}};
  Node& card = AddResultCard(claim, "Card", below, kit::kPurple);
  race.rewardPlaceTxt = AddMedal(card, {anchor::kLeft, {92, 8}, {170, 170}}, 0);
  // The medal's picture is looked up as the label's direct parent, so this relies on AddMedal
  // putting the label straight under the node with the image.
  race.rewardMedalImg = race.rewardPlaceTxt->GetNode().Parent()->Require<Image>();
  const Placement chest{anchor::kLeft, {262, 18}, {210, 210}};
  // Reuses the chest's anchor and offset to stay centred on it, and reaches 75 units past it on
  // each side: (360 - 210) / 2.
  kit::AddSunburst(card, {chest.anchors, chest.at, {360, 360}});
  race.rewardChestImg = kit::AddIcon(card, "Chest", chest);
  race.rewardGoldTxt =
      kit::AddText(card, "Gold", {anchor::kLeft, {470, 6}, {200, 90}}, "", kit::Outlined(68, palette::kGold));
  Button& button = AddResultButton(card, "ClaimButton", kit::kGreen, kTextClaim);
  button.clicked.Add(race, &RaceEventManager::OnClaimBtnClick);
  button.clicked.Add(&GameManager::PlayUfoAppearSound);
  AddUiEffect(claim, UiEffect::Confetti, {.at = {0, 200}}, EffectStart::OnEnable);

  // Filled in order of place, so that a place from 0 to 2 is also the index of its medal and
  // chest. An unplaced result has no entry here and must not be used as an index.
  for (int place = 0; place < kPaidPlaces; ++place) {
    race.medalSprites.push_back(MedalPicture(place));
    race.chestSprites.push_back(ChestPicture(place, true));
  }
  race.claimPanel = claim;
}

// Takes the same footer rectangle as the goal plate, so the verdict appears where the goal's text
// was.
void BuildFail(Node& page, RaceEventManager& race) {
  Node& card = AddResultCard(page, "Fail", Footer(), kit::kSlate);
  kit::AddIcon(card, "Snail", {anchor::kLeft, {96, 8}, {136, 136}}, EmojiSprite("🐌"));
  kit::AddText(card, "Verdict", Stretched({180, 26, 320, 14}), kTextLost, kit::Outlined(40));
  Button& button = AddResultButton(card, "OkButton", kit::kGold, kTextOk);
  button.clicked.Add(race, &RaceEventManager::OnFailOkBtnClick);
  button.clicked.Add(&GameManager::PlayButtonClick);
  race.failPanel = card;
}

// The scenery with its podium is at the top, the track below it and the goal in the footer. The
// two result cards come after the goal, whose place they share or hang near.
void BuildRacePanel(HomeSlots& home, RaceEventManager& race, const RaceRecords& records) {
  const kit::PopupParts popup =
      kit::AddPopup(*home.popupLayer, "Race", {.title = kTextTitle, .size = {1000, 1484}, .at = {0, -30}});
  popup.close->clicked.Add(race, &RaceEventManager::OnRaceCloseBtnClick);
  race.racePanel = popup.node->SetActive(false);
  home.CloseBeforeOverlays(*popup.node);

  Node& page = *popup.page;
  AddPodium(AddScenery(page, kit::Across(kMargin, 400)));
  AddCountdown(page, 62, race);
  // One lane more than there are rivals, for the player: four rivals make 5 * 128 = 640 units. The
  // first racer returned is the player's, which matches lane 0 in the standings.
  race.racers = AddTrack(page, kit::Across(434, kLaneHeight * (records.rivals.size() + 1)), records);
  Node& goal = kit::AddPlate(page, "Goal", Footer(), kit::Matte(kit::kMist, 40)).GetNode();
  kit::AddIcon(goal, "Flag", {anchor::kLeft, {104, 6}, {130, 130}}, EmojiSprite("🏁"));
  race.raceInfoTxt = kit::AddText(goal, "Text", Stretched({190, 24, 20, 14}), "",
                                  kit::Plain(38, palette::kNavy, TextAlign::Left));
  BuildFail(page, race);
  BuildClaim(page, race);
}

// The button starts hidden, and the manager gets both its node and its badge. It is also
// registered as the target of the race's tutorial.
void BuildRailButton(HomeSlots& home, RaceEventManager& race) {
  RailButton& entry =
      AddRailButton(*home.rightRail, "RaceButton",
                    {.order = RailOrder::Race, .icon = EmojiSprite("🏁"), .caption = kTextRailCaption});
  entry.button->clicked.Add(race, &RaceEventManager::OnMainRaceBtnClick);
  home.SetTutorialButton(TutorialTypes::Race, *entry.button);
  race.mainRaceBtnObj = entry.GetNode().SetActive(false);
  race.unlem = entry.badge.node;
}

}  // namespace

void BuildRace(HomeSlots& home) {
  // Needed by value only while building: the length and the delay are copied out, and the rivals
  // are read by the track and the cars.
  const RaceRecords records = LoadRaceRecords();
  auto& race = home.managers->Add<RaceEventManager>();
  IRace::current = race;
  race.mainPage = home.mainPage;
  race.raceCountdown = home.managers->Add<RaceCountdown>();
  race.raceCountdown->TotalSeconds = records.totalSeconds;
  race.raceCountdown->onTimeComplete.Add(race, &RaceEventManager::OnCountdownComplete);
  race.goldUFO = AddFlyer(*home.flyerLayer, "RaceGold", home.gold);
  race.goldUFO->onEndAction.Add(race, &RaceEventManager::OnUFOEnd);
  // From here on the builders read the manager's countdown and connect clicks to the manager, so
  // they follow the wiring above.
  BuildRailButton(home, race);
  BuildRacePanel(home, race, records);
  BuildOffer(home, race, records);
}

}  // namespace kestrow
