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

SharedMesh Puff(int sides) {
  return CachedMesh("effects/puff " + std::to_string(sides),
                    [=](Model& m) { m.Ball(0.5f, kSnow).Sides(sides).Brighten(0.9f); });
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
           .mesh = Puff(kCloudSides)}};
}

Layers Fire() { return {Flames(0.7f, {kRed, kOrange}), Flames(0.45f, {kGold, kYellow})}; }

/// A pale cone that widens from the nozzle along +z and clouds over whatever it reaches a metre or so on,
/// with fine droplets down its middle: a spray, not a flame, so nothing in it is red or bright orange.
Layers PepperSpray() {
  /// A pale pepper orange, which still shows where the mist crosses a white shirt or a chef's coat.
  constexpr Color kPepperMist = Rgb(0xffcf9e);
  const ParticleOptions cone{.rate = 120,
                             .loop = true,
                             .lifetime = {0.45f, 0.6f},
                             .speed = {4.5f, 5.5f},
                             .direction = kForward,
                             .spread = 10,
                             .drag = 2.2f,
                             .size = {0.05f, 0.07f},
                             .endSize = 9,
                             .grow = 0.05f,
                             .fade = 0.5f,
                             .colors = {kSnow.WithAlpha(0.7f), kCream.WithAlpha(0.8f),
                                        kPepperMist.WithAlpha(0.7f), kPepperMist.WithAlpha(0.5f)},
                             .shape = ParticleShape::Soft};
  const ParticleOptions droplets{.rate = 45,
                                 .loop = true,
                                 .lifetime = {0.22f, 0.3f},
                                 .speed = {5.5f, 6.5f},
                                 .direction = kForward,
                                 .spread = 3,
                                 .size = 0.012f,
                                 .endSize = 1.5f,
                                 .fade = 0.4f,
                                 .colors = {kSnow.WithAlpha(0.7f)},
                                 .stretch = 0.02f};
  return {cone, droplets};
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
