/*
 * Builds what levels lay over their world: a canvas, a pair of decision buttons, a ribbon for the
 * verdict, and the screen offset of a world point. The nodes go under the hud that the caller
 * passes in, and the arrest buttons are the general decision row with fixed names, emoji and a
 * pop-in added.
 */
#include "minigames/common/level_hud.h"

#include "art/effects/ui_effects.h"
#include "engine/text/emoji.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

kit::ButtonParts AddDecisionButton(Node& row, float x, kit::Tone tone, const DecisionOption& option) {
  return kit::AddButton(row, option.name, {.at = {x, 0}, .size = {480, 190}},
                        {.tone = tone, .text = option.text, .icon = option.icon, .textSize = 68});
}

}  // namespace

Node& AddLevelHud(Node& root) { return AddCanvas(root, "Hud", layers::kLevelHud); }

DecisionParts AddDecisionButtons(Node& hud, const DecisionOption& stop, const DecisionOption& pass) {
  // Buttons 480 wide at -258 and 258 span -498 to -18 and 18 to 498, which leaves a gap of 36
  // between them inside the 1080 row.
  Node& row = AddRect(hud, "Decision", {anchor::kBottom, {0, kButtonRow}, {1080, 190}});
  return {.node = row,
          .stop = AddDecisionButton(row, -258, kit::kRed, stop),
          .pass = AddDecisionButton(row, 258, kit::kGreen, pass)};
}

DecisionParts AddArrestButtons(Node& hud, int arrestText, int letGoText) {
  const DecisionParts buttons = AddDecisionButtons(hud, {"ArrestButton", arrestText, EmojiSprite("🚨")},
                                                   {"LetGoButton", letGoText, EmojiSprite("👍")});
  PopInPlace(buttons);
  return buttons;
}

void PopInPlace(const DecisionParts& row) {
  for (const kit::ButtonParts* button : {&row.stop, &row.pass}) kit::PopWhenShown(*button->node, 0);
}

void ShowVerdictRibbon(Node& hud, const Placement& placement, bool isWon, const kit::Text& text,
                       bool confetti) {
  Node& verdict = AddRect(hud, "Verdict", placement);
  kit::AddRibbon(verdict, "Ribbon", {.size = placement.size}, text, isWon ? kit::kGreen : kit::kRed);
  kit::PopIn(verdict);
  if (isWon && confetti) PlayUiEffect(hud, UiEffect::Confetti);
}

Vec2 HudPointOf(const Camera& camera, Vec3 worldPoint) {
  // Measured from the centre of the camera's own rectangle: with the centre at (540, 960), a point
  // that shows at (640, 960) gives (100, 0).
  return Vec2(camera.WorldToScreen(worldPoint)) - camera.ScreenRect().Center();
}

}  // namespace kestrow
