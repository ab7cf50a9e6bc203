/*
 * Builds the car check's screen under one HUD node and connects part of it. The builders fill two
 * structs side by side: the parts, which go back to the caller, and the UI manager's settings,
 * which are moved into the manager once complete. Whatever writes settings must therefore run
 * before the manager is added, and whatever binds to the manager after it. Let go and the video
 * offer's buttons are bound here; the ticket, tow and bribe buttons are handed back in the parts.
 */
#include "minigames/border/street_patrol/staging/cars/car_hud.h"

#include "art/ui/progress.h"
#include "art/ui/rewarded_button.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/emoji.h"
#include "engine/ui/image.h"
#include "minigames/border/street_patrol/cars/car_ui_id_card.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/staging/check_panels.h"
#include "minigames/border/street_patrol/staging/patrol_hud.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/common/level_hud.h"

namespace kestrow::CopPatrol {
namespace {

// These are text ids, passed where a label could also take its words directly.
constexpr int kTextHoldOnCar = 26000;
constexpr int kTextLetGo = 26001, kTextTicket = 26002, kTextTow = 26003;
constexpr int kTextTakeMoney = 26004, kTextTicketAnyway = 26005, kTextBribe = 26006;
constexpr int kTextRegistration = 26007;
constexpr int kTextFirstCar = 26030;

// The card's middle is 380 below the top edge, so it spans 170 to 590 below it; the hint's 660
// lies clear of that.
const Vec2 kCardAt{0, -380};
/// Under the card, which would hide it: the card stands 420 high about its middle.
const Vec2 kHintAt{0, -660};
// A choice is 180 high and the tow button 170, so their halves take 175 of these 200 and leave a
// gap of 25.
constexpr float kUpperRow = kButtonRow + 200;

// Each line has room for two rows, where a language's words would otherwise shrink too far.
Label& AddCardLine(Node& page, CarUIIDCard::Settings& card, int line) {
  const float y = 26 - line * 82.0f;
  // White, so that the line's red or green, which tints it, shows as it is.
  card.carInfoImages.at(line) =
      AddShape(page, "Marker", {anchor::kLeft, {372, y}, {26, 26}}, {.fill = kWhite, .radius = kFullyRound});
  // The pivot at the left edge keeps the text starting at 398 whatever its width, 13 clear of the
  // marker, which ends at 385. It starts empty and is filled for each car.
  return kit::AddText(page, "Line", {anchor::kLeft, {398, y}, {560, 80}, {0, 0.5f}}, "",
                      kit::Plain(36, palette::kInk, TextAlign::Left));
}

/// The car's picture on the left, its plate above three lines, each with its marker.
CarUIIDCard& BuildCard(Node& hud) {
  auto& controller = hud.Add<CarUIIDCard>();
  Node& holder =
      kit::AddPlate(hud, "CarCard", {anchor::kTop, kCardAt, {1010, 420}}, {.gloss = false}).GetNode();
  holder.Add<kit::PlayWhenShown>(kit::PopIn);
  CarUIIDCard::Settings card{
      .idCardHolder = holder, .redTextColors = palette::kRed, .greenTextColors = palette::kGreen};
  Node& page = AddShape(holder, "Page", Stretched({22, 34, 22, 22}), {.fill = palette::kPaper, .radius = 26})
                   .GetNode();
  Node& frame = AddShape(page, "Frame", {anchor::kLeft, {180, 0}, {320, 250}},
                         {.fill = palette::kSky, .fillBottom = palette::kMist, .radius = 16})
                    .GetNode();
  card.carImg = kit::AddIcon(frame, "Photo", Stretched(8));
  kit::AddText(page, "Title", {anchor::kLeft, {372, 160}, {580, 40}, {0, 0.5f}}, kTextRegistration,
               kit::Plain(34, palette::kSlate, TextAlign::Left));
  Node& plate =
      AddShape(page, "Plate", {anchor::kLeft, {372, 106}, {300, 58}, {0, 0.5f}},
               {.fill = palette::kYellow, .radius = 10, .outline = 4, .outlineColor = palette::kInk})
          .GetNode();
  card.licenceText =
      kit::AddText(plate, "PlateText", Stretched({10, 4, 10, 4}), "", kit::Plain(44, palette::kInk));
  // Each call stores its marker in the card and returns its label, so both lists share the line's
  // index.
  for (int line = 0; line < 3; ++line) card.carInfoTexts.at(line) = AddCardLine(page, card, line);
  // The settings are moved away here, so every image and label has to be in them by now.
  controller.Configure(std::move(card));
  return controller;
}

kit::ButtonParts AddChoice(Node& panel, std::string name, Vec2 at, kit::Tone tone, int text,
                           const char* icon) {
  return kit::AddButton(panel, std::move(name), {anchor::kBottom, at, {480, 180}},
                        {.tone = tone, .text = text, .icon = EmojiSprite(icon), .textSize = 60});
}

/// Let go and the ticket side by side, as the street's verdicts stand, and the tow that an ad pays for above.
void BuildChoices(Node& hud, CarHud& parts, StreetCop_UIManager::Settings& ui) {
  Node& panel = AddRect(hud, "Selections");
  panel.Add<kit::PlayWhenShown>(kit::PopIn);
  // Both structs get the same node: CarActing watches it through the parts, to drop the first
  // car's hint once the choices are hidden.
  ui.selectionsHolder = parts.selectionsHolder = panel;
  // At 258 and 480 wide, this button runs from 18 to 498 right of the middle; the ticket mirrors
  // it, which leaves 36 between them.
  parts.letGo = AddChoice(panel, "LetGoButton", {258, kButtonRow}, kit::kGreen, kTextLetGo, "👍").button;
  parts.ticket = AddChoice(panel, "TicketButton", {-258, kButtonRow}, kit::kBlue, kTextTicket, "🧾").button;
  const kit::ButtonParts tow = AddRewardedButton(
      panel, "TowButton", {anchor::kBottom, {0, kUpperRow}, {620, 170}}, kTextTow, {}, kit::kRed);
  parts.tow = tow.button;
  parts.towBadge = tow.icon->GetNode();
  // The result is used unchecked, so the rewarded button must have put this holder on its icon or
  // below it.
  SkipAdSceneHolder& tickets = *tow.icon->GetNode().Find<SkipAdSceneHolder>(Among::All);
  // Set before the refresh, so that the refresh already takes it into account.
  tickets.plusWhenUnlimited = true;
  tickets.UpdateSkipIUIShowers();
}

void BuildBribe(Node& hud, CarHud& parts) {
  Node& panel = AddRect(hud, "BribePanel");
  panel.Add<kit::PlayWhenShown>(kit::PopIn);
  // The general offer stands here until CarActing puts in the driver's own line, if he has one, as
  // the bribe is offered.
  parts.bribeLine = kit::AddSpeechBubble(panel, "DriverLine", {.at = {0, 560}, .size = {940, 230}},
                                         {.text = kTextBribe, .textSize = 56})
                        .label;
  // At the bubble's corner, clear of the driver's face in the window below it.
  kit::AddIcon(panel, "Banknotes", {.at = {-390, 420}, .size = {160, 160}}, EmojiSprite("💵"));
  // The answers are placed from the row's middle with the same offsets as the choices, so taking
  // the money stands where the ticket button was, and the ticket where let go was.
  Node& row = AddRect(panel, "Answers", {anchor::kBottom, {0, kButtonRow}, {1080, 190}});
  parts.acceptMoney =
      kit::AddButton(
          row, "TakeMoneyButton", {.at = {-258, 0}, .size = {480, 190}},
          {.tone = kit::kGold, .text = kTextTakeMoney, .icon = EmojiSprite("🤝"), .textSize = 56})
          .button;
  parts.declineMoney =
      kit::AddButton(
          row, "TicketAnywayButton", {.at = {258, 0}, .size = {480, 190}},
          {.tone = kit::kBlue, .text = kTextTicketAnyway, .icon = EmojiSprite("🧾"), .textSize = 56})
          .button;
  parts.moneyPanel = panel;
}

}  // namespace

CarHud BuildCarHud(Node& patrol, StreetCop_GameManager& game, Node& videoBadge, int cars) {
  Node& hud = AddLevelHud(patrol);
  CarHud parts{.node = hud};
  StreetCop_UIManager::Settings ui{
      .rules = game.settings.rules, .vidIcon = videoBadge, .fillbarFillSpeed = 1.25f};
  BuildRadar(hud, ui);
  parts.markers = kit::AddStepMarkers(hud, "Markers", cars);
  parts.aimHint = BuildStartHints(hud, ui, kTextHoldOnCar);
  // The hint is stored already hidden; CarActing shows it only while the saved counter is 0.
  parts.firstCarHint =
      kit::AddHint(hud, "FirstCarHint", kTextFirstCar, anchor::kTop, kHintAt).node->SetActive(false);
  parts.card = BuildCard(hud);
  BuildChoices(hud, parts, ui);
  BuildBribe(hud, parts);
  // Filled by the video offer now but bound further down, since the binding needs the manager,
  // which doesn't exist yet.
  CheckButtons video;
  BuildVideoOffer(hud, ui, video);

  // After this move the local settings are spent, so a new panel that adds to them must be built
  // above.
  parts.ui = hud.Add<StreetCop_UIManager>(std::move(ui));
  // Let go reaches the rules directly, without passing through the UI manager.
  parts.letGo->clicked.Add(*game.settings.rules, &PatrolRules::OnLetGoPressed);
  BindCheckButtons(video, *parts.ui);
  return parts;
}

}  // namespace kestrow::CopPatrol
