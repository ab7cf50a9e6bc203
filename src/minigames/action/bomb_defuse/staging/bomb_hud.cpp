#include "minigames/action/bomb_defuse/staging/bomb_hud.h"

#include "art/ui/kit.h"
#include "core/util/sound/sound_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/action/bomb_defuse/board_geometry.h"
#include "minigames/action/bomb_defuse/plug_board.h"
#include "minigames/action/bomb_defuse/rope_collision.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"
#include "minigames/action/bomb_defuse/rope_movement_controller.h"
#include "minigames/common/level_hud.h"

namespace kestrow::BombDefuseLevel {
namespace {

constexpr int kTextUntangle = 21000;
constexpr int kTextHowToMove = 21001;
constexpr int kTextTypeCode = 21002;
constexpr int kTextDefused = 21004;
constexpr int kTextBoom = 21005;
constexpr int kTextOnlyTheTopWire = 29250;

/// The clock's face; it returns the time's label.
Label& AddClock(Node& hud) {
  Node& clock =
      AddShape(hud, "Clock", {anchor::kTop, {0, -110}, {360, 116}}, kit::Capsule(palette::kInk)).GetNode();
  kit::AddIcon(clock, "Icon", {anchor::kLeft, {40, 2}, {112, 112}}, kit::Icon::Clock);
  return kit::AddText(clock, "Timer", Stretched({104, 8, 28, 4}), "", kit::Outlined(74));
}

/// Hides its node once a plug has been picked up: the player has found out how a plug moves.
class HideOnceAPlugIsLifted final : public Component {
 public:
  Handle<RopeCollisionCalculator> calculator;

 private:
  void OnUpdate() override {
    if (calculator && calculator->anySelected()) GetNode().SetActive(false);
  }
};

/// Puts the hand on the plug that may go first and has it drag that plug to its socket: the first move of the
/// board's answer, which also shows that the rope on top goes first.
void ShowFirstMove(kit::PointingHand& hand, const RopeLevelEditor& editor, const Camera& camera) {
  const int slots = editor.EndSlotCount();
  const std::vector<std::pair<int, int>> moves = Solve(editor.Plugs(), slots);
  if (moves.empty()) return;
  const auto [rope, slot] = moves.front();
  const Node& plug = editor.settings.plugs.at(rope)->GetNode();
  const Vec3 local = plug.LocalPosition();
  const Vec2 from(camera.WorldToScreen(plug.Position()));
  const Vec2 to(camera.WorldToScreen(plug.Parent()->ToWorld({RowX(slots, slot), local.y, local.z})));
  Node& node = hand.GetNode();
  const Vec3 at = node.Parent()->ToLocal({from.x, from.y, 0});
  node.Require<RectTransform>().CenterOn({at.x, at.y});
  hand.Play(kit::HandMove::Swipe, to - from);
}

/// What to do now: untangle, then type. Until a plug is first picked up, a hand shows how a plug moves. The
/// ladder's counter is shared with the boarding puzzle, so it cannot tell a first play of the bomb.
void AddInstructions(Node& hud, RopeGameManager& game, RopeGameSettings& flow,
                     RopeCollisionCalculator& calculator, const RopeLevelEditor& editor,
                     const Camera& camera) {
  const auto hint = kit::AddHint(hud, "Tutorial", kTextUntangle, anchor::kBottom, {0, kButtonRow + 60});
  flow.tutorial = hint.node;
  Node& how = *kit::AddHint(hud, "HowToMove", kTextHowToMove, anchor::kBottom, {0, kButtonRow - 70}).node;
  how.Add<HideOnceAPlugIsLifted>().calculator = calculator;
  kit::PointingHand& hand = kit::AddHand(hud, {}, kit::HandMove::Swipe);
  hand.GetNode().Add<HideOnceAPlugIsLifted>().calculator = calculator;
  hand.GetNode().SetActive(false);
  game.stateChanged.Add(*hint.node,
                        [hint = hint.node, label = hint.label, how = Handle(how), hand = Handle(hand),
                         editor = Handle(editor), camera = Handle(camera)](RopeGameState state) {
                          if (state == RopeGameState::Play && hand && editor && camera) {
                            hand->GetNode().SetActive(true);
                            ShowFirstMove(*hand, *editor, *camera);
                          }
                          if (state != RopeGameState::Play && hand) hand->GetNode().SetActive(false);
                          if (state != RopeGameState::Defuse) return;
                          // The new words pop in on their capsule: the capsule takes their width only as the
                          // layout next runs.
                          kit::Text(kTextTypeCode).ShowOn(*label);
                          kit::PopIn(*hint);
                          if (how) how->SetActive(false);
                        });
}

/// The board's one rule, said as it refuses a move: the plug shakes its head on its way back, and the rule
/// comes up where the hint of how to move was.
class SayTheRule final : public Component {
 public:
  Handle<Node> word;

  void Refused(RopeMovementController& plug) {
    SoundManager::PlayRandom(WhichSound::Ugh);
    for (const char* part : {"BombPlug", "Sleeve"}) {
      if (Node* model = plug.GetNode().FindNamed(part)) kit::Refuse(*model);
    }
    hide.Stop();
    if (word->IsActive()) {
      kit::Bump(*word);
    } else {
      kit::PopIn(*word);
    }
    hide = After(3, [this] { kit::PopOut(*word); });
  }

 private:
  RoutineHandle hide;
};

void AddRule(Node& hud, RopeLevelEditor& editor, RopeGameManager& game) {
  Node& word =
      *kit::AddHint(hud, "OnlyTheTopWire", kTextOnlyTheTopWire, anchor::kBottom, {0, kButtonRow - 70}).node;
  word.SetActive(false);
  auto& rule = hud.Add<SayTheRule>();
  rule.word = word;
  editor.moveRefused.Add(rule, &SayTheRule::Refused);
  game.stateChanged.Add(word, [&word](RopeGameState state) {
    if (state != RopeGameState::Play) word.SetActive(false);
  });
}

/// A loss's ribbon stands over the wearer who lies on the floor; a win's under the one who cheers, whose face
/// and raised arms fill the top of the screen. The scene's own confetti bursts beside them: the screen's
/// would bury the face.
void ShowVerdict(Node& hud, bool won) {
  ShowVerdictRibbon(hud, {.at = {0, won ? -640.0f : 420.0f}, .size = {700, 150}}, won,
                    won ? kTextDefused : kTextBoom, false);
}

}  // namespace

BombUIManager& BuildHud(Node& root, RopeGameManager& game, RopeGameSettings& flow,
                        RopeCollisionCalculator& calculator, RopeLevelEditor& editor, const Camera& camera) {
  Node& hud = AddLevelHud(root);
  auto& ui =
      hud.Add<BombUIManager>(BombUIManager::Settings{.timer = AddClock(hud), .lateColor = palette::kRed});
  AddInstructions(hud, game, flow, calculator, editor, camera);
  AddRule(hud, editor, game);
  game.finished.Add(hud, [&hud](bool won) { ShowVerdict(hud, won); });
  return ui;
}

}  // namespace kestrow::BombDefuseLevel
