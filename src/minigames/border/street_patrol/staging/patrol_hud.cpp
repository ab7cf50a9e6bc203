/*
 * Builds the patrol's screen: the finder, the step markers, the hints, the search, the check
 * panels and the chase. The Build functions share two results: what the screen's manager controls
 * goes into its Settings, and what only informs the player goes into PatrolHud. BuildHud creates
 * the manager once the Settings are complete, and only then connects the buttons to it.
 */
#include "minigames/border/street_patrol/staging/patrol_hud.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/emoji.h"
#include "minigames/border/street_patrol/staging/check_panels.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/common/level_hud.h"

namespace kestrow::CopPatrol {
namespace {

constexpr int kTextDragToLook = 14500;
constexpr int kTextHoldOnSuspect = 14501;
constexpr int kTextDragToSearch = 14502;
constexpr int kTextUndercover = 14503;
constexpr int kTextSwipeUp = 14504;
constexpr int kTextSwipeLeft = 14505;
constexpr int kTextSwipeRight = 14506;
constexpr int kTextSwipeToDodge = 14507;

const Vec2 kHintAt{0, -250};

// Returns the part that fills. Its parent is the whole ring and does the bump, so switch the
// parent on and off to show or hide it.
Graphic& AddFillRing(Node& parent, std::string name, float size) {
  Graphic& fill = kit::AddRing(parent, std::move(name), {.size = Vec2(size)}, {.band = 22, .hollow = true});
  fill.GetNode().Parent()->Add<kit::PlayWhenShown>(kit::Bump);
  return fill;
}

}  // namespace

void BuildRadar(Node& hud, StreetCop_UIManager::Settings& ui) {
  ui.holderHitMarker = AddRect(hud, "Radar", {});
  ui.hitmarker = kit::AddSight(*ui.holderHitMarker, "Marker");
  ui.hitFillBarImage = AddFillRing(*ui.holderHitMarker, "HitBar", 290);
  ui.hitFillBar = ui.hitFillBarImage->GetNode().Parent();
}

// The first hint and the hand share one holder, so a single switch removes both. The returned hint
// starts hidden, as it stands in the same place as the first.
Handle<Node> BuildStartHints(Node& hud, StreetCop_UIManager::Settings& ui, int holdText) {
  ui.handTutorialOBJ = AddRect(hud, "StartHint");
  kit::AddHint(*ui.handTutorialOBJ, "Hint", kTextDragToLook, anchor::kTop, kHintAt);
  kit::AddHand(*ui.handTutorialOBJ, {anchor::kBottom, {0, 520}}, kit::HandMove::Scrub, {280, 0});
  return kit::AddHint(hud, "AimHint", holdText, anchor::kTop, kHintAt).node->SetActive(false);
}

namespace {

/// Answers the undercover button.
Handle<Button> BuildStart(Node& hud, StreetCop_UIManager::Settings& ui, PatrolHud& parts) {
  parts.aimHint = BuildStartHints(hud, ui, kTextHoldOnSuspect);
  const auto undercover =
      kit::AddButton(hud, "UndercoverButton", {anchor::kBottom, {0, kButtonRow}, {800, 190}},
                     {.tone = kit::kPurple,
                      .text = kTextUndercover,
                      .icon = EmojiSprite("🥸"),
                      .textSize = 68,
                      .pulse = true});
  ui.underCoverButtonObject = undercover.node;
  // Handed back unconnected, because the manager that answers it doesn't exist yet.
  return undercover.button;
}

void BuildSearch(Node& hud, StreetCop_UIManager::Settings& ui, PatrolHud& parts) {
  // Lens, hint and hand lie beneath the guide, so they appear together when the search begins.
  Node& guide = AddRect(hud, "SearchGuide").SetActive(false);
  parts.searchSight = kit::AddMagnifier(guide, "SearchLens");
  kit::AddHint(guide, "Hint", kTextDragToSearch, anchor::kTop, kHintAt);
  parts.searchHand = kit::AddHand(guide, {}, kit::HandMove::Scrub, {170, -60}).GetNode();
  parts.searchGuide = guide;

  ui.holderContraband = AddRect(hud, "ContrabandBar", {});
  ui.contrabandFillBarImage = AddFillRing(*ui.holderContraband, "Ring", 330);
  Label& name = AddEvidenceTag(*ui.holderContraband, {0, 260});
  ui.contrabandNameTexts.push_back(name);
  // The tag's parent is kept and not the label, so that the tag is shown or moved as a whole.
  parts.foundName = name.GetNode().Parent();
}

// `way` is the unit vector of the swipe, and arrows and hand are all laid out along it. The
// finished hint is filed under its direction, which is how the manager finds the right one.
void AddSwipeHint(StreetCop_UIManager::Settings& ui, SwiperDir dir, int text, Vec2 way) {
  Node& hint = AddRect(*ui.dragTutorialHolder, "Swipe");
  kit::AddText(hint, "Order", {.at = {0, 470}, .size = {980, 160}}, text,
               kit::Outlined(kit::kBannerText, palette::kYellow));
  const Vec2 middle(0, -260);
  // Three arrows, 170 apart, around the middle. For a swipe to the left, (-1, 0), they stand at x
  // = 170, 0 and -170, each turned by 180 degrees; for one upwards the turn is 90.
  for (int i = -1; i <= 1; ++i) {
    Image& arrow = kit::AddIcon(hint, "Arrow", {.at = middle + way * (170.0f * i), .size = {250, 250}},
                                kit::Icon::Chevron);
    arrow.color = palette::kGold;
    arrow.GetNode().SetLocalEuler({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
  }
  // Starts 240 before the middle and travels 480, so it ends as far beyond: to the left, from x =
  // 240 to -240.
  kit::AddHand(hint, {.at = middle - way * 240.0f}, kit::HandMove::Swipe, way * 480.0f);
  ui.dragDirArrows[dir] = hint;
}

void BuildChase(Node& hud, StreetCop_UIManager::Settings& ui, PatrolHud& parts) {
  parts.chaseStrip = AddRect(hud, "ChaseStrip").SetActive(false);
  Node& chances = AddShape(*parts.chaseStrip, "Chances", {anchor::kTop, {0, -105}, {420, 130}},
                           {.fill = kit::kSmoke, .radius = kFullyRound})
                      .GetNode();
  for (int i = 0; i < kDodgesToLose; ++i) {
    // Placed from left to right, at x = -120, 0 and 120 for three chances. The spacing is centred
    // for three, so another count needs another offset. PatrolActing puts them out from the right
    // and relies on this order.
    parts.chances.push_back(kit::AddIcon(chances, "Chance", {.at = {120 * (i - 1), 0}, .size = {100, 100}},
                                         EmojiSprite("❤️")));
  }
  // Lies inside the strip, so it can show only while the strip does.
  parts.chaseHint = kit::AddHint(*parts.chaseStrip, "Hint", kTextSwipeToDodge, anchor::kTop, kHintAt).node;

  ui.dragTutorialHolder = AddRect(hud, "SwipeTutorial");
  AddSwipeHint(ui, SwiperDir::up, kTextSwipeUp, {0, 1});
  AddSwipeHint(ui, SwiperDir::left, kTextSwipeLeft, {-1, 0});
  AddSwipeHint(ui, SwiperDir::right, kTextSwipeRight, {1, 0});
}

}  // namespace

PatrolHud BuildHud(Node& patrol, StreetCop_GameManager& game, Node& videoBadge,
                   const VariantRecord& variant) {
  Node& hud = AddLevelHud(patrol);
  PatrolHud parts;
  StreetCop_UIManager::Settings ui{
      .rules = game.settings.rules,
      .vidIcon = videoBadge,
      .fillbarFillSpeed = 1.25f,
      .isUnderCoverTutorial = variant.isUnderCoverTutorial,
  };
  BuildRadar(hud, ui);
  // One marker for each suspect, so a decision's slot can serve as the marker's index.
  parts.markers = kit::AddStepMarkers(hud, "Markers", static_cast<int>(variant.suspects.size()));
  const Handle<Button> undercover = BuildStart(hud, ui, parts);
  BuildSearch(hud, ui, parts);
  const CheckButtons checks = BuildCheckPanels(hud, ui);
  BuildChase(hud, ui, parts);

  // The settings are moved away here, so each part of the screen must have been built and entered
  // in them before this line.
  parts.ui = hud.Add<StreetCop_UIManager>(std::move(ui));
  undercover->clicked.Add(*parts.ui, &StreetCop_UIManager::Button_OnUndercover);
  BindCheckButtons(checks, *parts.ui);
  return parts;
}

}  // namespace kestrow::CopPatrol
