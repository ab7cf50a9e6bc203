#include "minigames/action/tank/staging/tank_hud.h"

#include "engine/text/emoji.h"
#include "engine/ui/shape.h"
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

/// The kit's cross hairs over where the gun aims, and round them the ring that fills as it reloads.
void BuildSight(Node& hud, TankGun& gun) {
  Node& mark = kit::AddSight(hud, "Sight");
  gun.sighting.mark = mark.Require<RectTransform>();
  gun.sighting.reticle = mark.Named("Ring").Require<Shape>();
  // White, so that the gun's red to green shows as it is.
  gun.aim.fillBar =
      kit::AddRing(mark, "Reload", {.size = {210, 210}}, {.tone = kit::kPaper, .band = 16, .hollow = true});
  gun.attack.Configure(std::move(gun.aim));
  gun.sight.Configure(std::move(gun.sighting));
}

}  // namespace

void BuildHud(Node& root, TankGameManager::Settings& settings, TankGun gun) {
  Node& hud = AddLevelHud(root);
  BuildSight(hud, gun);
  settings.fillBar = BuildProgress(hud);
  settings.tutorial = BuildTutorial(hud);
}

}  // namespace kestrow::TankLevel
