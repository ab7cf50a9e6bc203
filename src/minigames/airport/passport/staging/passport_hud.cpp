#include "minigames/airport/passport/staging/passport_hud.h"

#include "art/ui/attention.h"
#include "engine/text/emoji.h"
#include "minigames/airport/passport/passport_game_manager.h"
#include "minigames/airport/passport/passport_manager.h"
#include "minigames/airport/passport/passport_table.h"
#include "minigames/common/level_hud.h"

namespace kestrow::Passport {
namespace {

constexpr int kTextCompare = 22501;

/// Of the decision buttons' middles, from the middle of the screen.
constexpr float kButtonX = 258;

/// A glove over a decision button of the row, tapping it. It goes with the row.
Node& AddPointer(Node& row, std::string name, float x) {
  Node& pointer = AddRect(row, std::move(name), {anchor::kCenter, {x, 0}});
  kit::AddHand(pointer, {.at = {40, -30}}, kit::HandMove::Tap);
  pointer.SetActive(false);
  return pointer;
}

}  // namespace

PassportHud BuildHud(Node& root) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<PassportUIManager>();
  kit::StepMarkers& ticks = kit::AddStepMarkers(hud, "Ticks", kPassengersPerLevel);

  const DecisionParts first = AddDecisionButtons(hud, {"SuspiciousButton", kTextSuspicious, EmojiSprite("🔍")},
                                                 {"ApproveButton", kTextApprove, EmojiSprite("✅")});
  PopInPlace(first);
  Node& readHint = *kit::AddHint(hud, "Compare", kTextCompare, anchor::kTop, {0, -190}).node;
  readHint.SetActive(false);
  // On the desk below the passport, where it leaves every line of the page in sight, and a glove that draws
  // across the page.
  Node& markHint = AddRect(hud, "MarkHint", Stretched());
  kit::AddHint(markHint, "Hint", kTextDrawHint, anchor::kBottom, {0, kButtonRow + 60});
  kit::AddHand(markHint, {anchor::kBottom, {-120, 700}}, kit::HandMove::Swipe, {260, -80});
  markHint.SetActive(false);
  const DecisionParts second = AddArrestButtons(hud);
  first.stop.button->clicked.Add(ui, [&ui] { ui.settings.gameManager->OnSuspiciousButtonPressed(); });
  first.pass.button->clicked.Add(ui, [&ui] { ui.ArrestButtonClicked(false); });
  second.stop.button->clicked.Add(ui, [&ui] { ui.ArrestButtonClicked(true); });
  second.pass.button->clicked.Add(ui, [&ui] { ui.ArrestButtonClicked(false); });

  PassportUISettings settings{
      .arrestPanel = second.node,
      .suspiciousPanel = first.node,
      .buttonTexts = {first.stop.label, first.pass.label, second.stop.label, second.pass.label},
      // Pointer 1 shows while Approve is greyed, and points at Suspicious; pointer 0 the other way round.
      .tutorials = {AddPointer(*first.node, "PointerToApprove", kButtonX),
                    AddPointer(*first.node, "PointerToSuspicious", -kButtonX)},
      .buttons = {first.stop.plate, first.pass.plate, second.pass.plate}};
  first.node->SetActive(false);
  second.node->SetActive(false);
  return {ui, std::move(settings), ticks, readHint, markHint};
}

}  // namespace kestrow::Passport
