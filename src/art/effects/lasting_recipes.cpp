#include "art/effects/recipes.h"
#include "art/model/model_cache.h"

namespace kestrow::effect_recipes {

using namespace palette;

namespace {

ParticleOptions Flames(float size, std::vector<Color> colors) {
  return {.rate = 26,
          .loop = true,
          .lifetime = {size * 0.7f, size * 1.1f},
          .speed = {0.8f, 1.4f},
          .spread = 12,
          .area = {size * 0.6f, 0, size * 0.6f},
          .gravity = -2,
          .size = {size * 0.7f, size},
          .endSize = 0.05f,
          .grow = 0.15f,
          .fade = 0.1f,
          .colors = std::move(colors),
          .aspect = 0.8f};
}

}  // namespace

SharedMesh Puff() {
  return CachedMesh("effects/puff", [](Model& m) { m.Ball(0.5f, kSnow).Sides(10).Brighten(0.9f); });
}

Layers Twinkle() {
  return {{.rate = 9,
           .loop = true,
           .lifetime = {0.5f, 0.9f},
           .speed = 0.2f,
           .spread = 20,
           .area = {1, 1.2f, 1},
           .local = true,
           .size = {0.3f, 0.55f},
           .endSize = 0.3f,
           .grow = 0.4f,
           .colors = {kSnow, kYellow},
           .spin = {-60, 60},
           .shape = ParticleShape::Sparkle}};
}

Layers DustTrail() {
  return {{.rate = 18,
           .loop = true,
           .lifetime = {0.35f, 0.6f},
           .speed = {0.4f, 1},
           .spread = 60,
           .area = {0.3f, 0, 0.2f},
           .size = {0.18f, 0.34f},
           .grow = 0.2f,
           .fade = 0.7f,
           .colors = {kDust, kSnow},
           .mesh = Puff()}};
}

Layers Smoke() {
  return {{.rate = 11,
           .loop = true,
           .lifetime = {1.2f, 1.7f},
           .speed = {1, 1.5f},
           .spread = 14,
           .area = {0.2f, 0, 0.2f},
           .size = {0.25f, 0.38f},
           .endSize = 2.8f,
           .grow = 0.1f,
           .fade = 0.5f,
           .colors = {kSlate, kSteel, kDeepSlate},
           .mesh = Puff()}};
}

Layers Fire() { return {Flames(0.7f, {kRed, kOrange}), Flames(0.45f, {kGold, kYellow})}; }

}  // namespace kestrow::effect_recipes
