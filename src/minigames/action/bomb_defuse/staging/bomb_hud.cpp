#include "minigames/action/bomb_defuse/staging/bomb_hud.h"

#include "art/ui/kit.h"
#include "engine/ui/label.h"
#include "minigames/action/bomb_defuse/rope_collision.h"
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

/// Hides its node once a plug has been picked up: the player has found out how a plug moves.
class HideOnceAPlugIsLifted final : public Component {
 public:
  Handle<RopeCollisionCalculator> calculator;

 private:
  void OnUpdate() override {
    if (calculator && calculator->anySelected) GetNode().SetActive(false);
  }
};

/// What to do now: untangle, then type. Until a plug is first picked up, a hand shows how a plug moves. The
/// ladder's counter is shared with the boarding puzzle, so it cannot tell a first play of the bomb.
void AddInstructions(Node& hud, RopeGameManager& game, RopeGameSettings& flow,
                     RopeCollisionCalculator& calculator) {
  const auto hint = kit::AddHint(hud, "Tutorial", kTextUntangle, anchor::kBottom, {0, kButtonRow + 60});
  flow.tutorial = hint.node;
  Node& how = *kit::AddHint(hud, "HowToMove", kTextHowToMove, anchor::kBottom, {0, kButtonRow - 70}).node;
  how.Add<HideOnceAPlugIsLifted>().calculator = calculator;
  Node& hand = kit::AddHand(hud, {anchor::kCenter, {-160, -360}}, kit::HandMove::Swipe, {260, 0}).GetNode();
  hand.SetParent(how);
  game.stateChanged.Add(*hint.node, [label = hint.label, how = Handle(how)](RopeGameState state) {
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

BombUIManager& BuildHud(Node& root, RopeGameManager& game, RopeGameSettings& flow,
                        RopeCollisionCalculator& calculator) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<BombUIManager>();
  AddClock(hud, ui);
  AddInstructions(hud, game, flow, calculator);
  game.finished.Add(hud, [&hud](bool won) { ShowVerdict(hud, won); });
  return ui;
}

}  // namespace kestrow::BombDefuseLevel
