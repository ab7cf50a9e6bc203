#include "minigames/action/bomb_defuse/staging/bomb_hud.h"

#include "art/ui/kit.h"
#include "core/persistence/side_models.h"
#include "engine/ui/label.h"
#include "minigames/common/level_hud.h"

namespace kestrow::BombDefuseLevel {
namespace {

constexpr int kTextUntangle = 21000;
constexpr int kTextHowToMove = 21001;
constexpr int kTextTypeCode = 21002;
constexpr int kTextDefused = 21004;
constexpr int kTextBoom = 21005;

void AddClock(Node& hud, BombUIManager& ui) {
  Node& clock =
      AddShape(hud, "Clock", {anchor::kTop, {0, -110}, {360, 116}}, kit::Capsule(palette::kInk)).GetNode();
  kit::AddIcon(clock, "Icon", {anchor::kLeft, {40, 2}, {112, 112}}, kit::Icon::Clock);
  ui.timer = kit::AddText(clock, "Timer", Stretched({104, 8, 28, 4}), "", kit::Outlined(74));
  ui.lateColor = palette::kRed;
}

/// What to do now: untangle, then type. A first-timer is also shown how a plug moves.
void AddInstructions(Node& hud, RopeGameManager& game, RopeGameSettings& flow) {
  const bool firstTime = BombUIDataModel::BusCurrentMissionIndex == 0;
  const auto hint = kit::AddHint(hud, "Tutorial", kTextUntangle, anchor::kBottom, {0, kButtonRow + 60});
  flow.tutorial = hint.node;
  Handle<Node> how;
  if (firstTime) {
    how = kit::AddHint(hud, "HowToMove", kTextHowToMove, anchor::kBottom, {0, kButtonRow - 70}).node;
    Node& hand = kit::AddHand(hud, {anchor::kCenter, {-160, -360}}, kit::HandMove::Swipe, {260, 0}).GetNode();
    hand.SetParent(*how);
  }
  game.stateChanged.Add(*hint.node, [label = hint.label, how](RopeGameState state) {
    if (state != RopeGameState::Defuse) return;
    kit::Text(kTextTypeCode).ShowOn(*label);
    kit::Bump(label->GetNode());
    if (how) how->SetActive(false);
  });
}

void ShowVerdict(Node& hud, bool won) {
  ShowVerdictRibbon(hud, {.at = {0, 420}, .size = {700, 150}}, won, won ? kTextDefused : kTextBoom);
}

}  // namespace

BombUIManager& BuildHud(Node& root, RopeGameManager& game, RopeGameSettings& flow) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<BombUIManager>();
  AddClock(hud, ui);
  AddInstructions(hud, game, flow);
  game.finished.Add(hud, [&hud](bool won) { ShowVerdict(hud, won); });
  return ui;
}

}  // namespace kestrow::BombDefuseLevel
