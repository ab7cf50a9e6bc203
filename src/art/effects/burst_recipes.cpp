/*
 * Describes one-off particle effects as lists of layers that are played together. Small builders
 * make the layers that several effects share (a flash, a ring, sparks and fire), and each recipe
 * adds its own on top. Nearly all layers release their particles at once, with a burst and a
 * duration of 0; only the explosion's smoke is emitted over time. Fields that are not named keep
 * the defaults of ParticleOptions, and those that are must follow its declaration order.
 */
#include "art/effects/effects.h"
#include "art/effects/recipes.h"
#include "art/model/palette.h"

namespace kestrow::effect_recipes {

using namespace palette;

namespace {

// A single sprite that stays in place, swells and is gone in 0.18 seconds.
ParticleOptions Flash(float size, Color color) {
  return {.burst = 1,
          .duration = 0,
          .lifetime = 0.18f,
          .speed = 0,
          .size = size,
          .endSize = 1.5f,
          .grow = 0.3f,
          .fade = 0.6f,
          .colors = {color},
          .angle = {0, 90},
          .shape = ParticleShape::Sparkle};
}

ParticleOptions Shockwave(float size, Color color, bool liesFlat) {
  return {.burst = 1,
          .duration = 0,
          .lifetime = 0.3f,
          .speed = 0,
          .size = size / 4,
          .endSize = 4,
          .fade = 0.7f,
          .colors = {color},
          .liesFlat = liesFlat,
          .shape = ParticleShape::Ring};
}

// `speed` is the fastest spark; the slowest has 60% of it, so 17 gives 10.2 to 17.
ParticleOptions Sparks(int count, float speed, float size) {
  return {.burst = count,
          .duration = 0,
          .lifetime = {0.2f, 0.4f},
          .speed = {speed * 0.6f, speed},
          .drag = 4,
          .size = size,
          .endSize = 0.3f,
          .colors = {kSnow, kYellow},
          .stretch = 0.05f};
}

/// Sprites, since lit puffs would have a shaded side and fire has none.
ParticleOptions Fireball(int count, float size, std::vector<Color> colors) {
  // Speed and sprite size both scale with `size`, so one number sets how far the fire reaches. At
  // 2.1 the speeds are 3.15 to 10.5, at 1.5 only 2.25 to 7.5. The negative gravity makes it rise.
  return {.burst = count,
          .duration = 0,
          .lifetime = {0.55f, 0.85f},
          .speed = {size * 1.5f, size * 5},
          .spread = 110,
          .gravity = -3,
          .drag = 6,
          .size = {size * 0.7f, size * 1.2f},
          .endSize = 0.15f,
          .grow = 0.15f,
          .fade = 0.1f,
          .colors = std::move(colors)};
}

}  // namespace

// Many fluttering paper pieces and a few gold stars. The stars live half as long and fall under a
// stronger pull, so the paper is left in the air after them.
Layers Confetti() {
  return {{.burst = 130,
           .duration = 0,
           .lifetime = {2, 3},
           .speed = {7, 16},
           .spread = 34,
           .gravity = 3.6f,
           .drag = 2.6f,
           .size = {0.1f, 0.16f},
           .fade = 0.2f,
           .colors = ConfettiColors(),
           .angle = {0, 360},
           .spin = {-260, 260},
           .flutter = 520,
           .aspect = 0.6f,
           .shape = ParticleShape::Square},
          {.burst = 12,
           .duration = 0,
           .lifetime = {1, 1.5f},
           .speed = {8, 13},
           .spread = 36,
           .gravity = 4.5f,
           .drag = 2.6f,
           .size = {0.2f, 0.3f},
           .colors = {kGold},
           .spin = {-200, 200},
           .shape = ParticleShape::Star}};
}

// The slight negative gravity lets the glints drift upwards while the drag slows them.
Layers Sparkle() {
  return {{.burst = 16,
           .duration = 0,
           .lifetime = {0.5f, 0.9f},
           .speed = {2.5f, 5.5f},
           .gravity = -0.6f,
           .drag = 4.5f,
           .size = {0.25f, 0.48f},
           .endSize = 0.2f,
           .grow = 0.2f,
           .colors = {kSnow, kYellow, kGold},
           .spin = {-90, 90},
           .shape = ParticleShape::Sparkle},
          Shockwave(1.6f, kYellow, false)};
}

// Uses a puff mesh where the sprite effects name a shape; planar keeps the spread to a plane, and
// the negative gravity then lifts it.
Layers Dust() {
  return {{.burst = 14,
           .duration = 0,
           .lifetime = {0.45f, 0.75f},
           .speed = {2.4f, 4},
           .planar = true,
           .gravity = -1.6f,
           .drag = 4.5f,
           .size = {0.28f, 0.48f},
           .grow = 0.15f,
           .fade = 0.7f,
           .colors = {kDust, kSnow},
           .mesh = Puff()}};
}

// An angle of up to 72 degrees is a fifth of a turn, enough to show a five-pointed star in any
// position.
Layers HitStars() {
  return {{.burst = 8,
           .duration = 0,
           .lifetime = {0.5f, 0.75f},
           .speed = {3.5f, 5.5f},
           .spread = 110,
           .gravity = 5,
           .drag = 3.5f,
           .size = {0.26f, 0.42f},
           .endSize = 0.5f,
           .grow = 0.1f,
           .colors = {kGold, kYellow, kOrange},
           .angle = {0, 72},
           .spin = {-400, 400},
           .shape = ParticleShape::Star},
          Flash(1.3f, kSnow),
          Shockwave(1.5f, kSnow, false),
          Sparks(10, 8, 0.06f)};
}

// The area is taller than it is wide, so the cloud starts as an upright column instead of a point.
Layers Poof() {
  return {{.burst = 18,
           .duration = 0,
           .lifetime = {0.45f, 0.75f},
           .speed = {1.2f, 3},
           .area = {0.4f, 1, 0.4f},
           .gravity = -1.5f,
           .drag = 5,
           .size = {0.5f, 0.85f},
           .grow = 0.15f,
           .fade = 0.65f,
           .colors = {kSnow, kPaper},
           .mesh = Puff(kCloudSides)},
          Sparks(8, 7, 0.06f)};
}

// Smoke comes at 30 a second for 0.4 seconds, about 12 puffs. They live 0.9 to 1.3 seconds against
// the fire's 0.55 to 0.85, so smoke remains when the flames are gone. The yellow fireball is
// smaller and slower than the red one, which keeps it towards the middle. The ring lies flat, and
// the dark squares fall fast under a gravity of 18.
Layers Explosion() {
  return {{.rate = 30,
           .duration = 0.4f,
           .lifetime = {0.9f, 1.3f},
           .speed = {3, 6},
           .spread = 50,
           .gravity = -3,
           .drag = 2.5f,
           .size = {0.9f, 1.4f},
           .grow = 0.55f,
           .fade = 0.45f,
           .colors = {kSteel, kSlate},
           .mesh = Puff()},
          Fireball(14, 2.1f, {kRed, kOrange}),
          Fireball(10, 1.5f, {kGold, kYellow}),
          Flash(4.5f, kCream),
          Shockwave(6, kCream, true),
          Sparks(20, 17, 0.12f),
          {.burst = 10,
           .duration = 0,
           .lifetime = {0.6f, 0.9f},
           .speed = {6, 10},
           .spread = 60,
           .gravity = 18,
           .size = {0.12f, 0.24f},
           .colors = {kCharcoal},
           .angle = {0, 90},
           .spin = {-500, 500},
           .shape = ParticleShape::Square}};
}

}  // namespace kestrow::effect_recipes
