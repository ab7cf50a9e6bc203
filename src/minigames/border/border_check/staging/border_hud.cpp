#include "minigames/border/border_check/staging/border_hud.h"

#include "art/dogs/dog.h"
#include "art/effects/ui_effects.h"
#include "art/props/police_tools.h"
#include "art/ui/kit.h"
#include "core/persistence/data_model.h"
#include "engine/ui/shape.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/mal_manager.h"
#include "minigames/common/arrest/arrest_stage.h"
#include "minigames/common/level_hud.h"

namespace kestrow::BorderCheck {
namespace {

using namespace palette;

constexpr int kTextSearch = 24500, kTextMirror = 24501, kTextTorch = 24502, kTextDetector = 24503,
              kTextDog = 24504, kTextWalk = 24505, kTextCollect = 24511, kTextQuota = 24512, kTextTry = 29400,
              kTextClean = 24514, kTextSuspicious = 24515, kTextKnife = 24516, kTextSubdued = 24517,
              kTextAnalysing = 24518, kTextPickTool = 24519, kTextClues = 24538;
constexpr int kFlyingPieces = 6;

/// Below the clues' card and the shell's radio, which speaks at the same moments at the top of the screen.
/// A ribbon across the screen, `y` above its middle, or below its top edge from `anchors`.
Node& Notice(Node& hud, std::string name, int text, kit::Tone tone, float y = 200,
             Anchors anchors = anchor::kCenter) {
  Node& notice = AddRect(hud, std::move(name), {anchors, {0, y}, {820, 150}});
  kit::AddRibbon(notice, "Ribbon", {.size = {820, 150}}, text, tone);
  notice.Add<kit::PlayWhenShown>(kit::PopIn);
  return notice.SetActive(false);
}

/// The clues' card's top stands low enough that its title clears the row of the day's cars above it.
constexpr float kCluesTop = -225, kClueStep = 110;

/// The card of clues at the top, a slot for each, with the marker of a tip-off at its corner, under the last
/// slot, so that it covers none of them.
void BuildClues(Node& hud, BorderHudParts& parts, int slots) {
  const float height = 140 + slots * kClueStep;
  Node& card = kit::AddPlate(hud, "Clues", {anchor::kTop, {0, kCluesTop - height / 2}, {900, height}},
                             {.tone = kit::kNavy, .radius = 44, .gloss = false})
                   .GetNode();
  kit::AddRibbon(card, "Title", {anchor::kTop, {0, 30}, {420, 100}}, kTextClues, kit::kPurple);
  for (int i = 0; i < slots; ++i) {
    Node& slot = AddRect(card, "Clue", {anchor::kTop, {0, -120 - i * kClueStep}, {820, 92}});
    parts.cars.infoImgs.push_back(AddShape(slot, "Back", Stretched(), {.fill = kWhite, .radius = 46}));
    parts.cars.infoTxts.push_back(kit::AddText(slot, "Text", {.size = {760, 80}}, "", kit::Outlined(44)));
  }
  parts.cars.positiveColor = Rgb(0x3fbf5f);
  parts.cars.negativeColor = Rgb(0xe8453c);
  card.Add<kit::PlayWhenShown>(kit::PopIn);
  parts.cars.infoObj = card.SetActive(false);
  Node& stamp = AddRect(hud, "Suspicious", {anchor::kTop, {290, kCluesTop - height - 20}, {360, 110}});
  kit::AddRibbon(stamp, "Stamp", {.size = {360, 110}}, kTextSuspicious, kit::kRed);
  stamp.SetLocalEuler({0, 0, -8});
  parts.cars.suspectCarObj = stamp.SetActive(false);
}

Node& BuildChoice(Node& hud, BorderCarManager& cars, BorderHudParts& parts) {
  Node& row = AddRect(hud, "Choice", {anchor::kBottom, {0, kButtonRow}, {1000, 200}});
  const kit::ButtonParts search =
      kit::AddButton(row, "SearchButton", {.at = {-250, 0}, .size = {460, 180}},
                     {.tone = kit::kBlue, .text = kTextSearch, .icon = EmojiSprite("🔍")});
  search.button->clicked.Add(cars, &BorderCarManager::OnPoliceButtonClick);
  const kit::ButtonParts letGo =
      kit::AddButton(row, "LetGoButton", {.at = {250, 0}, .size = {460, 180}},
                     {.tone = kit::kGreen, .text = kTextLetGo, .icon = EmojiSprite("👍")});
  letGo.button->clicked.Add(cars, &BorderCarManager::OnLetGoClick);
  row.Add<kit::PlayWhenShown>(kit::PopIn);
  // Turned to come in from the button's right: from below, the glove sank under the ad banner that shows
  // when the level is played from home.
  parts.cars.handTutorial1 = kit::AddHand(row, {.at = {-250, 10}}, kit::HandMove::Tap).GetNode();
  parts.cars.handTutorial1->SetLocalEuler({0, 0, 50});
  parts.cars.handTutorial1->SetActive(false);
  return row.SetActive(false);
}

ToolButtonView AddTool(Node& row, std::string name, Vec2 at, Sprite icon, int label, Action click,
                       Handle<Node>* videoMark) {
  const kit::ButtonParts button =
      kit::AddIconButton(row, std::move(name), {.at = at, .size = {210, 210}},
                         {.tone = kit::kGold, .caption = label, .icon = std::move(icon), .round = true});
  button.button->clicked.Add(std::move(click));
  if (videoMark)
    *videoMark =
        kit::AddIcon(*button.face, "Video", {anchor::kTopRight, {-12, -12}, {80, 80}}, kit::Icon::Video)
            .GetNode();
  return {button.plate, button.icon, button.caption};
}

Node& BuildTools(Node& hud, BorderCarManager& cars, BorderHudParts& parts) {
  Node& panel = AddRect(hud, "SearchTools", {anchor::kBottom, {0, kButtonRow + 150}, {1040, 520}});
  kit::AddHint(panel, "Pick", kTextPickTool, anchor::kTop, {0, -40});
  parts.cars.mirrorButton = AddTool(
      panel, "MirrorButton", {-390, 40}, EmojiSprite("🪞"), kTextMirror,
      [&cars] { cars.OnSearchMirrorButtonClick(); }, nullptr);
  parts.cars.flashButton = AddTool(
      panel, "TorchButton", {-130, 40}, EmojiSprite("🔦"), kTextTorch,
      [&cars] { cars.OnFlashlightButtonClick(); }, nullptr);
  parts.cars.detectorButton = AddTool(
      panel, "DetectorButton", {130, 40}, tools::MetalDetectorPicture(), kTextDetector,
      [&cars] { cars.OnDetectorButtonClick(); }, &parts.ui.detectorVidObj);
  parts.cars.dogButton = AddTool(
      panel, "DogButton", {390, 40}, DogPortrait(DataModel::SelectedDog), kTextDog,
      [&cars] { cars.OnDogButtonClick(); }, &parts.ui.dogVidObj);
  const kit::ButtonParts letGo =
      kit::AddButton(panel, "SearchLetGoButton", {anchor::kBottom, {0, 60}, {420, 130}},
                     {.tone = kit::kGreen, .text = kTextLetGo});
  letGo.button->clicked.Add(cars, &BorderCarManager::OnSearchLetGoClick);
  parts.cars.activeButtonColor = kWhite;
  parts.cars.passiveButtonColor = Rgb(0x8794b8).WithAlpha(0.6f);
  parts.cars.handTutorial2 = kit::AddHand(panel, {.at = {-60, -30}}, kit::HandMove::Tap).GetNode();
  parts.cars.handTutorial2->SetActive(false);
  // Each part grows in its own place, in turn. Grown about the panel's middle, the outer buttons slid out
  // from under a finger that pressed them as they showed, and the tap went nowhere.
  float delay = 0;
  for (const char* part :
       {"Pick", "MirrorButton", "TorchButton", "DetectorButton", "DogButton", "SearchLetGoButton"}) {
    kit::PopWhenShown(panel.Named(part), delay);
    delay += 0.03f;
  }
  return panel.SetActive(false);
}

void BuildSearchNotices(Node& hud, BorderHudParts& parts) {
  parts.cars.dailyQuotaObj = Notice(hud, "DailyQuota", kTextQuota, kit::kPurple);
  Node& nothing = AddRect(hud, "NothingFound", Stretched());
  parts.cars.nothingFoundObjTry = Notice(nothing, "Try", kTextTry, kit::kRed);
  parts.cars.nothingFoundObjClean = Notice(nothing, "Clean", kTextClean, kit::kGreen);
  parts.cars.nothingFoundObj = nothing.SetActive(false);
  Node& swipe = AddRect(hud, "WalkHint", {anchor::kBottom, {0, kButtonRow + 200}, {1000, 300}});
  kit::AddHint(swipe, "Hint", kTextWalk, anchor::kTop, {0, 0});
  kit::AddHand(swipe, {.at = {80, -120}}, kit::HandMove::Hold);
  parts.ui.swipeTutorial = swipe.SetActive(false);
}

/// The goods' counter, below the reach of the shell's radio bubble, which speaks as the goods come in, and of
/// the knife's warning, and above the analysis' card.
const Vec2 kCounterAt{-190, -500};
/// The knife's warning, from the top edge: its ribbon's foot clears the counter's head.
constexpr float kKnifeNoticeBelowTop = -360;

void BuildCollector(Node& hud, BorderHudParts& parts, const Sprite& goods) {
  Node& counter = kit::AddPlate(hud, "GoodsCount", {anchor::kTopRight, kCounterAt, {260, 120}},
                                {.tone = kit::kNavy, .radius = 60, .gloss = false})
                      .GetNode();
  parts.collector.malNumberText =
      kit::AddText(counter, "Number", {anchor::kRight, {-70, 0}, {140, 100}}, "0", kit::Outlined(70));
  kit::AddIcon(counter, "Box", {anchor::kLeft, {65, 0}, {90, 90}}, EmojiSprite("📦"));
  parts.collector.malCountParent = counter.SetActive(false);
  Node& flights = AddRect(hud, "Flights", Stretched());
  for (int i = 0; i < kFlyingPieces; ++i) {
    Image& piece = kit::AddIcon(flights, "Piece", {.size = {140, 140}}, goods);
    parts.collector.malSpritePool.push_back(piece.GetNode().Require<RectTransform>());
    piece.GetNode().SetActive(false);
  }
  parts.collector.malSpriteEndPoint =
      AddRect(flights, "CounterAt", {.at = Vec2(540, 960) + kCounterAt, .size = {10, 10}})
          .Require<RectTransform>();
  Node& collect = AddRect(hud, "CollectHint", {anchor::kBottom, {0, kButtonRow + 300}, {1000, 300}});
  kit::AddHint(collect, "Hint", kTextCollect, anchor::kTop, {0, 0});
  kit::AddHand(collect, {.at = {0, -130}}, kit::HandMove::Tap);
  parts.collector.collectTutorial = collect.SetActive(false);
}

/// Low on the screen, where the verdict's buttons come after it: the driver's face above it and the goods'
/// counter at the top stay in view.
void BuildVerdict(Node& hud, BorderUI& ui, BorderHudParts& parts) {
  Node& card = kit::AddPlate(hud, "Analysis", {anchor::kBottom, {0, kButtonRow + 300}, {760, 560}},
                             {.tone = kit::kNavy, .radius = 50, .gloss = false})
                   .GetNode();
  kit::AddRibbon(card, "Title", {anchor::kTop, {0, 30}, {520, 110}}, kTextAnalysing, kit::kPurple);
  parts.ui.foundItemImg = kit::AddIcon(card, "Picture", {anchor::kTop, {0, -250}, {230, 230}});
  parts.ui.foundItemText =
      kit::AddText(card, "Name", {anchor::kBottom, {0, 150}, {700, 120}}, "", kit::Outlined(46));
  parts.ui.foundItemAmountText =
      kit::AddText(card, "Amount", {anchor::kBottom, {0, 55}, {700, 80}}, "", kit::Outlined(56, kYellow));
  card.Add<kit::PlayWhenShown>(kit::PopIn);
  parts.ui.analyzePanel = card.SetActive(false);
  const DecisionParts verdict = AddArrestButtons(AddRect(hud, "VerdictButtons", Stretched()));
  verdict.stop.button->clicked.Add(ui, &BorderUI::OnArrestButtonClick);
  verdict.pass.button->clicked.Add(ui, &BorderUI::OnReleaseButtonClick);
  parts.ui.endGamePanel = verdict.node;
  verdict.node->SetActive(false);
}

void BuildFight(Node& hud, BorderUI& ui, BorderHudParts& parts) {
  // Over the driver's head, before the radio speaks, and kept from the top edge as the goods' counter is, so
  // that on a taller screen it stays above it; the radio's praise comes with the surrender, so that notice
  // stands at his feet.
  parts.ui.suspectObj = Notice(hud, "Knife", kTextKnife, kit::kRed, kKnifeNoticeBelowTop, anchor::kTop);
  parts.ui.suspectBtns = AddArrestToolButtons(hud, kButtonRow + 40,
                                              {.baton = [&ui] { ui.OnBatonClick(); },
                                               .taser = [&ui] { ui.OnTazerGunClick(); },
                                               .pepper = [&ui] { ui.OnPepperGasClick(); },
                                               .taserVideo = &parts.ui.tazerVidObj,
                                               .pepperVideo = &parts.ui.pepperVidObj});
  Node& surrender = Notice(hud, "Surrender", kTextSubdued, kit::kGreen, -420);
  AddUiEffect(surrender, UiEffect::Stars, {}, EffectStart::OnEnable);
  parts.ui.surrenderObj = surrender;
}

}  // namespace

BorderHud BuildBorderHud(Node& root, const BorderRecords& records, const Sprite& goods) {
  Node& hud = AddLevelHud(root);
  auto& cars = hud.AddChild("Queue").Add<BorderCarManager>();
  auto& ui = hud.AddChild("Verdict").Add<BorderUI>();
  auto& collector = hud.AddChild("Collector").Add<MalManager>();
  BorderHudParts parts{.cars = {.roadmapManager = kit::AddStepMarkers(hud, "Cars", records.carQuota)}};
  BuildClues(hud, parts, records.clueSlots);
  parts.cars.bottomBtns = BuildChoice(hud, cars, parts);
  parts.cars.searchToolsPanel = BuildTools(hud, cars, parts);
  BuildSearchNotices(hud, parts);
  BuildCollector(hud, parts, goods);
  BuildVerdict(hud, ui, parts);
  BuildFight(hud, ui, parts);
  return {hud, cars, ui, collector, std::move(parts)};
}

}  // namespace kestrow::BorderCheck
