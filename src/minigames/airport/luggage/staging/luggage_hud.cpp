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
  const auto buttons =
      AddDecisionButtons(hud, {"RejectButton", kTextReject, kit::IconSprite(kit::Icon::Cross)},
                         {"ApproveButton", kTextApprove, kit::IconSprite(kit::Icon::Tick)});
  buttons.stop.node->SetActive(false);
  buttons.pass.node->SetActive(false);

  auto& ui = hud.Add<LuggageUIManager>();
  ui.quoteSprites = kit::AddStepMarkers(hud, "Markers", kBagsPerLevel);
  ui.weightLabel = weight;
  ui.tally = std::move(decisions);
  ui.rejectButton = buttons.stop.button;
  ui.approveButton = buttons.pass.button;
  ui.tutorialTransform = kit::AddHint(hud, "Hint", kTextHint, anchor::kTop, {0, -250}).node;
  return ui;
}

}  // namespace kestrow::LuggageAiport
