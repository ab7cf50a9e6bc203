#include "minigames/common/level_hud.h"

#include "shell/layers.h"

namespace kestrow {
namespace {

kit::ButtonParts AddDecisionButton(Node& row, float x, kit::Tone tone, const DecisionOption& option) {
  return kit::AddButton(row, option.name, {.at = {x, 0}, .size = {480, 190}},
                        {.tone = tone, .text = option.text, .icon = option.icon, .textSize = 68});
}

}  // namespace

Node& AddLevelHud(Node& root) { return AddCanvas(root, "Hud", layers::kLevelHud); }

DecisionParts AddDecisionButtons(Node& hud, const DecisionOption& no, const DecisionOption& yes) {
  Node& row = AddRect(hud, "Decision", {anchor::kBottom, {0, kButtonRow}, {1080, 190}});
  return {.node = row,
          .no = AddDecisionButton(row, -258, kit::kRed, no),
          .yes = AddDecisionButton(row, 258, kit::kGreen, yes)};
}

}  // namespace kestrow
