/*
 * Builds two small props for the car rush: a burst of spinning coins, made from the Coin mesh and
 * left switched off, and an arrow icon drawn from an emoji.
 */
#include "minigames/action/car_rush/staging/rush_props.h"

#include "art/model/model.h"
#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/ui/kit.h"
#include "engine/render/particle_emitter.h"
#include "engine/text/emoji.h"

namespace kestrow::RushLevel2 {
namespace {

using namespace palette;

void Coin(Model& m) {
  m.Cylinder(0.5f, 0.12f, kGold).Aim(kForward);
  // Narrower but 0.02 thicker than the first cylinder, so its darker ends show instead of lying
  // hidden inside.
  m.Cylinder(0.36f, 0.14f, kDeepGold).Aim(kForward);
}

}  // namespace

Node& AddLostGold(Node& parent, const Pose& pose) {
  Node& node = parent.AddChild("LostGold", pose);
  // The direction leans back about 27 degrees from straight up, half a unit back for one up. Under
  // this gravity even a coin sent straight up at 8 would peak near 2.3 units (8 x 8 / 28) after
  // 0.57 s, so it is falling before its life ends.
  node.Add<ParticleEmitter>(ParticleOptions{.burst = 14,
                                            .duration = 0.2f,
                                            .lifetime = {0.8f, 1.1f},
                                            .speed = {5, 8},
                                            .direction = kUp - kForward * 0.5f,
                                            .spread = 35,
                                            .gravity = 14,
                                            .size = {0.35f, 0.45f},
                                            .fade = 0.25f,
                                            .colors = {kWhite},
                                            .spin = {-720, 720},
                                            .flutter = 300,
                                            .mesh = CachedMesh("RushCoin", Coin)});
  node.SetActive(false);
  return node;
}

void AddDownArrow(Node& canvas, const Placement& placement) {
  kit::AddIcon(canvas, "Arrow", placement, EmojiSprite("🔻"));
}

}  // namespace kestrow::RushLevel2
