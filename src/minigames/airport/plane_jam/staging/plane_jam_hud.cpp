/*
 * Builds the puzzle's screen layer once and ties it to the events of the levels and the manager.
 * `BuildHud` passes one `PlaneJamUISettings` through the helpers, which fill in the nodes and
 * labels that the UI manager needs, and hands it over at the end. The header and the verdicts
 * listen to each level in `levelList`, so the levels must have been made before. The tutorial's
 * hints go into the first grid's settings instead, so that grid must be configured afterwards.
 */
#include "minigames/airport/plane_jam/staging/plane_jam_hud.h"

#include "core/persistence/side_models.h"
#include "minigames/common/level_hud.h"

namespace kestrow::PlaneJam {
namespace {

constexpr int kTextTapToStart = 17500;
constexpr int kTextGoal = 17501;
// Steps 0, 1 and 2 give 17502, 17503 and 17504. A fourth step would run into 17505, the advice
// about the pads.
constexpr int kTextFirstStep = 17502;  ///< And one after it for each further tap.
constexpr int kTextMindThePads = 17505;
constexpr int kTextUndo = 17506;
constexpr int kTextMoreRoom = 17507;
constexpr int kTextWon = 17508;
constexpr int kTextLost = 17509;
constexpr int kTextGate = 17510;

/// From the middle of the screen, like the world: just below the first level's lounge.
const Vec2 kAdviceAt{0, -552};

Node& AddAdvice(Node& parent, int text) {
  return *kit::AddSpeechBubble(parent, "Advice", {.at = kAdviceAt, .size = {940, 136}},
                               {.text = text, .tail = kit::TailSide::None, .textSize = 44})
              .node;
}

void AddHeader(Node& hud, PlaneJamManager& manager, const PlaneJamLevelManager& levels) {
  // The index counts from 0, so index 0 is shown as 1.
  kit::AddRibbon(hud, "Title", {anchor::kTop, {0, -100}, {360, 104}},
                 {kTextGate, {BombUIDataModel::BusCurrentMissionIndex + 1}});
  const auto left =
      kit::AddPill(hud, "PlanesLeft", {anchor::kTopRight, {-115, -100}, {190, 84}}, EmojiSprite("✈️"));
  for (const Handle<PlaneLevel>& level : levels.levelList) {
    // The number of planes is asked for when the level opens, because the manager gets its level
    // data only after the HUD is built. `left` is captured by value, since the local is gone by
    // then.
    level->opened.Add(hud,
                      [left, &manager] { left.number->Show(std::ssize(manager.GetLevelData().PlanesData)); });
    level->planeLeaving.Add(hud, [left](int toCome) {
      left.number->Show(toCome);
      kit::Bump(*left.node);
    });
  }
}

struct Booster {
  std::string name;
  float x = 0;
  kit::Tone tone;
  int text = 0;
  Sprite icon;
  // Called on the UI manager with the button's own node. Being a member pointer, it lets both
  // boosters share `AddBooster`.
  void (PlaneJamUIManager::*use)(Node&) = nullptr;
};

/// Gives the label of the uses that are left.
Handle<Label> AddBooster(PlaneJamUIManager& ui, Node& container, BoosterImages& images,
                         const Booster& booster) {
  const auto parts =
      kit::AddButton(container, booster.name, {.at = {booster.x, 0}, .size = {420, 140}},
                     {.tone = booster.tone, .text = booster.text, .icon = booster.icon, .textSize = 52});
  // `use` and the node are copied into the listener, because the `Booster` is a temporary of the
  // call and no longer exists when the click comes.
  parts.button->clicked.Add(ui, [&ui, use = booster.use, node = parts.node] { (ui.*use)(*node); });
  const kit::BadgeParts count = kit::AddBadge(*parts.node, "");
  const BoxStyle veil{.fill = palette::kDeepSlate.WithAlpha(0.7f), .radius = 40};
  // Given by position: first the veil over the button, then the badge. The badge starts with an
  // empty text, and its label is returned so that the count can be filled in later.
  images = {AddShape(*parts.node, "UsedUp", Stretched(), veil).GetNode(), count.node};
  return count.label;
}

// The buttons are 420 wide and centred at -235 and 235, so they cover -445 to -25 and 25 to 445: a
// gap of 50 between them, inside a row of 1080.
void AddBoosters(Node& hud, PlaneJamUIManager& ui, PlaneJamUISettings& parts) {
  Node& container = AddRect(hud, "Boosters", {anchor::kBottom, {0, kButtonRow}, {1080, 140}});
  parts.ButtonContainer = container;
  parts.undoCountText = AddBooster(
      ui, container, parts.UndoImages,
      {"UndoButton", -235, kit::kPurple, kTextUndo, EmojiSprite("↩️"), &PlaneJamUIManager::Undo});
  parts.spaceCountText = AddBooster(ui, container, parts.SpaceImages,
                                    {"ExtraSpaceButton", 235, kit::kGold, kTextMoreRoom,
                                     kit::IconSprite(kit::Icon::Plus), &PlaneJamUIManager::ExtraSpace});
}

// Both hints start hidden and are only handed over in `parts`; nothing here decides when they
// appear. The pulse is tied to the text being shown, not to its being built.
void AddStartHint(Node& hud, PlaneJamUISettings& parts) {
  parts.FirstTutorial = AddAdvice(hud, kTextGoal).SetActive(false);
  Node& tap = kit::AddText(hud, "TapToStart", {.at = {0, 470}, .size = {960, 170}}, kTextTapToStart,
                           kit::Outlined(kit::kBannerText, palette::kGold))
                  .GetNode();
  tap.SetActive(false).Add<kit::PlayWhenShown>(kit::Pulse);
  parts.TapToStartText = tap;
}

Node& AddTutorialStep(Node& parent, PlaneLevel& level, Camera& camera, int step) {
  Node& node = AddRect(parent, "Step", Stretched()).SetActive(step == 0);
  AddAdvice(node, kTextFirstStep + step);
  Node& hand = kit::AddHand(node).GetNode();
  // The hand can be placed only when the level opens, as it needs the man where he stands and the
  // camera as framed for this level. The scene adds its framing listener to the same event before
  // it builds the HUD. `at` throws if the level has no man with that number.
  level.opened.Add(hand, [&hand, &level, &camera, id = MoveController::kTutorialMen.at(step)] {
    const Vec3 chest = level.settings.moveController->menList().at(id)->GetNode().Position() + kUp * 0.8f;
    RectOf(hand).SetAnchoredPosition(HudPointOf(camera, chest));
  });
  return node;
}

void AddTutorial(Node& hud, PlaneJamUISettings& parts, const FirstLevel& first) {
  PlaneLevel& level = first.level;
  // The parent is hidden while step 0 inside it is active, so showing the parent brings up the
  // first step alone.
  Node& hints = AddRect(hud, "FingerTutorial", Stretched()).SetActive(false);
  parts.FingerTutorial = hints;
  for (int step = 0; step < std::ssize(MoveController::kTutorialMen); ++step) {
    // `first` is const, but its `grid` is a reference, so this writes to the scene's own settings.
    // The hints keep the order of `kTutorialMen`.
    first.grid.Tutorials.emplace_back(AddTutorialStep(hints, level, first.camera, step));
  }
  Node& parting = AddAdvice(hud, kTextMindThePads).SetActive(false);
  level.settings.moveController->tutorialEnded.Add(parting, [&parting] { parting.SetActive(true); });
  // A count of 0 belongs to the last plane, so the advice goes with the last but one.
  level.planeLeaving.Add(parting, [&parting](int toCome) {
    if (toCome == 1) kit::PopOut(parting);
  });
}

// Reads the button row from the UI manager's settings, so it may run only after `Configure`. The
// ribbon is made at this moment, and each call adds another.
void ShowVerdict(Node& hud, PlaneJamUIManager& ui, bool isWin) {
  ShowVerdictRibbon(hud, {.at = {0, -160}, .size = {780, 170}}, isWin, isWin ? kTextWon : kTextLost);
  kit::PopOut(*ui.settings.ButtonContainer);
}

/// The success panel follows a win at once, so that is celebrated while the last plane takes off.
void AddVerdicts(Node& hud, PlaneJamUIManager& ui, PlaneJamManager& manager,
                 const PlaneJamLevelManager& levels) {
  for (const Handle<PlaneLevel>& level : levels.levelList) {
    level->planeLeaving.Add(hud, [&hud, &ui](int toCome) {
      if (toCome == 0) ShowVerdict(hud, ui, true);
    });
  }
  // A win is passed over here, since the last plane's departure has shown it already and a second
  // ribbon would come on top. A loss has no such departure and is known only from this event.
  manager.Ended().Add(hud, [&hud, &ui](bool isWin) {
    if (!isWin) ShowVerdict(hud, ui, false);
  });
}

}  // namespace

PlaneJamUIManager& BuildHud(Node& root, PlaneJamManager& manager, const PlaneJamLevelManager& levels,
                            const FirstLevel& first) {
  Node& hud = AddLevelHud(root);
  // The UI manager is added before its settings are complete, because the boosters' listeners and
  // the verdicts hold a reference to it. `Configure` comes last, as it moves `parts` away.
  auto& ui = hud.Add<PlaneJamUIManager>();
  PlaneJamUISettings parts{.manager = manager};
  AddHeader(hud, manager, levels);
  AddBoosters(hud, ui, parts);
  AddStartHint(hud, parts);
  AddTutorial(hud, parts, first);
  AddVerdicts(hud, ui, manager, levels);
  ui.Configure(std::move(parts));
  return ui;
}

}  // namespace kestrow::PlaneJam
