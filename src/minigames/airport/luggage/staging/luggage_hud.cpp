/*
 * Builds the HUD's buttons, markers and hint on one node and hands them to the LuggageUIManager
 * added there, which runs them from then on.
 */
#include "minigames/airport/luggage/staging/luggage_hud.h"

#include "minigames/airport/luggage/luggage_records.h"
#include "minigames/common/level_hud.h"

namespace kestrow::LuggageAiport {
namespace {

constexpr int kTextApprove = 1001;
constexpr int kTextReject = 1379;
constexpr int kTextHint = 1380;

}  // namespace

LuggageUIManager& BuildHud(Node& root, Label& weight, TallyView decisions) {
  Node& hud = AddLevelHud(root);
  // Rejection comes back as `stop` and approval as `pass`; mixing them up below would reverse the
  // player's verdicts.
  const auto buttons =
      AddDecisionButtons(hud, {"RejectButton", kTextReject, kit::IconSprite(kit::Icon::Cross)},
                         {"ApproveButton", kTextApprove, kit::IconSprite(kit::Icon::Tick)});
  buttons.stop.node->SetActive(false);
  buttons.pass.node->SetActive(false);

  auto& ui = hud.Add<LuggageUIManager>();
  // A fixed count is enough, because the records refuse a level with any other number of bags.
  ui.Configure({.quoteSprites = kit::AddStepMarkers(hud, "Markers", kBagsPerLevel),
                .weightLabel = weight,
                .approveButton = buttons.pass.button,
                .rejectButton = buttons.stop.button,
                .tutorialTransform = kit::AddHint(hud, "Hint", kTextHint, anchor::kTop, {0, -250}).node,
                .tally = std::move(decisions)});
  return ui;
}

}  // namespace kestrow::LuggageAiport
