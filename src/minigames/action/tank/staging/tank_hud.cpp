#include "minigames/action/tank/staging/tank_hud.h"

#include "engine/text/emoji.h"
#include "minigames/common/level_hud.h"

namespace kestrow::TankLevel {
namespace {

constexpr int kTextHint = 1449;

Slider& BuildProgress(Node& hud) {
  const auto bar = kit::AddBar(hud, "Progress", {anchor::kTop, {0, -100}, {720, 56}}, {.tone = kit::kGold});
  kit::AddIcon(*bar.node, "Flag", {anchor::kRight, {30, 6}, {104, 104}}, EmojiSprite("🏁"));
  bar.slider->knob = kit::AddIcon(*bar.node, "Loot", {.size = {96, 96}}, EmojiSprite("💰")).GetRect();
  return *bar.slider;
}

Node& BuildTutorial(Node& hud) {
  Node& tutorial = AddRect(hud, "Tutorial");
  kit::AddHint(tutorial, "Hint", kTextHint, anchor::kBottom, {0, kButtonRow});
  kit::AddHand(tutorial, {anchor::kBottom, {0, kButtonRow + 300}}, kit::HandMove::Scrub);
  return tutorial;
}

}  // namespace

void BuildHud(Node& root, TankGameManager& level) {
  Node& hud = AddLevelHud(root);
  level.fillBar = BuildProgress(hud);
  level.tutorial = BuildTutorial(hud);
}

}  // namespace kestrow::TankLevel
