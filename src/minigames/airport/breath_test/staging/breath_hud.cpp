/*
 * Builds the level's HUD nodes, hooks the two decision buttons to a new `AirPortUIManager` and
 * hands it the nodes, the root and the root's tally. The panel and the hint are left hidden here;
 * the UI manager shows them when the play calls for them.
 */
#include "minigames/airport/breath_test/staging/breath_hud.h"

#include "art/ui/attention.h"
#include "core/localization/shared_texts.h"
#include "minigames/airport/breath_test/air_port_manager.h"
#include "minigames/airport/breath_test/breath_records.h"
#include "minigames/common/level_hud.h"

namespace kestrow::BreathTest {
namespace {

constexpr int kTextStart = 19500;
/// The hint grows to this as it is shown, so it is built this much smaller.
constexpr float kHintGrowth = 1.75f;

Node& BuildTutorial(Node& hud) {
  Node& tutorial = AddRect(hud, "Tutorial", {anchor::kBottom, {0, 640}});
  // The shrink sits on a child because the UI manager sets the outer node's scale itself, from 0
  // to 1.75. At full size the two cancel: 1.75 × 1/1.75 = 1. A change to `kHintGrowth` needs the
  // same change to the UI manager's `kHintScale`.
  Node& small = AddRect(tutorial, "Small").SetLocalScale(1 / kHintGrowth);
  kit::AddHint(small, "Hint", kTextStart, anchor::kCenter, {0, 0});
  kit::AddHand(small, {.at = {120, -150}}, kit::HandMove::Tap);
  tutorial.SetActive(false);
  return tutorial;
}

}  // namespace

AirPortUIManager& BuildHud(Node& root, AirPortManager& level) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<AirPortUIManager>();
  // One tick for each passenger, since each gets one decision.
  auto& ticks = kit::AddStepMarkers(hud, "Ticks", kPassengersPerDay);

  const DecisionParts decision = AddArrestButtons(hud);
  kit::AddHint(*decision.node, "Reading", kTextRedOrGreen, anchor::kTop, {0, 90});
  decision.stop.button->clicked.Add(ui, &AirPortUIManager::OnArrestButtonClick);
  decision.pass.button->clicked.Add(ui, &AirPortUIManager::OnLetGoButtonClick);
  decision.node->SetActive(false);
  ui.Configure({.tickUI = ticks,
                .buttons = decision.node,
                .decideButtons = {decision.stop.node, decision.pass.node},
                .tutorial = BuildTutorial(hud),
                .airPortManager = level,
                .tally = level.Decisions()});
  return ui;
}

}  // namespace kestrow::BreathTest
