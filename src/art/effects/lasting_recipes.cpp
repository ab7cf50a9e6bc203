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

Layers PepperSpray() {
  const ParticleOptions mist{
      .rate = 40,
      .loop = true,
      .lifetime = {0.35f, 0.55f},
      .speed = {3, 4.2f},
      .direction = kForward,
      .spread = 9,
      .drag = 2.5f,
      .size = {0.05f, 0.09f},
      .endSize = 5,
      .fade = 0.6f,
      .colors = {kOrange.WithAlpha(0.7f), kCoral.WithAlpha(0.6f), kGold.WithAlpha(0.55f)},
      .shape = ParticleShape::Soft};
  ParticleOptions droplets{.rate = 30,
                           .loop = true,
                           .lifetime = {0.2f, 0.35f},
                           .speed = {4.5f, 6},
                           .direction = kForward,
                           .spread = 5,
                           .gravity = 2,
                           .size = 0.03f,
                           .endSize = 0.6f,
                           .colors = {kRed, kOrange},
                           .stretch = 0.03f};
  return {mist, droplets};
}

/// Bolts are stretched sparks that live for a blink, so that they crackle rather than fly. Deep blue and
/// yellow, blended over what is behind rather than added to it, in a blue haze, with flashes that are painted
/// rather than added: light added to a pale wall or a white shirt does not show.
Layers Electric() {
  const ParticleOptions haze{.rate = 18,
                             .loop = true,
                             .lifetime = {0.12f, 0.2f},
                             .speed = 0,
                             .area = {0.4f, 1.1f, 0.25f},
                             .local = true,
                             .size = {0.4f, 0.7f},
                             .endSize = 1.4f,
                             .grow = 0.2f,
                             .fade = 0.5f,
                             .colors = {kDeepBlue.WithAlpha(0.45f), kBlue.WithAlpha(0.45f)},
                             .shape = ParticleShape::Soft};
  const ParticleOptions bolts{.rate = 90,
                              .loop = true,
                              .lifetime = {0.05f, 0.12f},
                              .speed = {6, 10},
                              .area = {0.5f, 1.3f, 0.3f},
                              .local = true,
                              .size = {0.035f, 0.055f},
                              .colors = {kDeepBlue, kYellow, kBlue, kYellow},
                              .stretch = 0.03f};
  const ParticleOptions flashes{.rate = 10,
                                .loop = true,
                                .lifetime = 0.12f,
                                .speed = 0,
                                .area = {0.45f, 1.2f, 0.3f},
                                .local = true,
                                .size = {0.3f, 0.55f},
                                .endSize = 1.6f,
                                .grow = 0.3f,
                                .fade = 0.6f,
                                .colors = {kYellow.WithAlpha(0.95f), kCyan.WithAlpha(0.9f)},
                                .angle = {0, 90},
                                .shape = ParticleShape::Sparkle};
  return {haze, flashes, bolts};
}

}  // namespace kestrow::effect_recipes
