#include "art/effects/effects.h"

#include "art/model/model_cache.h"
#include "engine/scene/scene.h"

namespace kestrow {
namespace {

using namespace palette;
using Layers = std::vector<ParticleOptions>;

constexpr Color kDust = Rgb(0xfff4e2);

SharedMesh Puff() {
  return CachedMesh("effects/puff", [](Model& m) { m.Ball(0.5f, kSnow).Sides(10).Brighten(0.9f); });
}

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
           .mesh = Puff()},
          Sparks(8, 7, 0.06f)};
}

/// Sprites, since lit puffs would have a shaded side and fire has none.
ParticleOptions Fireball(int count, float size, std::vector<Color> colors) {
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

Layers Fire() { return {Flames(0.7f, {kRed, kOrange}), Flames(0.45f, {kGold, kYellow})}; }

struct Recipe {
  const char* name;
  Layers (*layers)();
};

/// In the order of Effect.
constexpr Recipe kRecipes[] = {{"Confetti", Confetti}, {"Sparkle", Sparkle},     {"Dust", Dust},
                               {"HitStars", HitStars}, {"Poof", Poof},           {"Explosion", Explosion},
                               {"Twinkle", Twinkle},   {"DustTrail", DustTrail}, {"Smoke", Smoke},
                               {"Fire", Fire}};

}  // namespace

const std::vector<Color>& ConfettiColors() {
  static const std::vector<Color> colors{kRed, kGold, kGreen, kBlue, kPurple, kPink, kCyan, kOrange};
  return colors;
}

ParticleEmitter& AddEffect(Node& parent, Effect effect, const Pose& pose, EffectStart start) {
  const Recipe& recipe = kRecipes[static_cast<int>(effect)];
  Node& node = parent.AddChild(recipe.name, pose);
  int order = 0;
  for (ParticleOptions& layer : recipe.layers()) {
    layer.playOnEnable = start == EffectStart::OnEnable;
    node.Add<ParticleEmitter>(std::move(layer)).order = order++;
  }
  return node.Require<ParticleEmitter>();
}

ParticleEmitter& PlayEffect(Node& owner, Effect effect, Vec3 worldPoint, float scale) {
  ParticleEmitter& emitter = AddEffect(owner.GetScene().Top(), effect,
                                       {.position = worldPoint, .scale = Vec3(scale)}, EffectStart::OnEnable);
  emitter.destroyWhenDone = true;
  return emitter;
}

}  // namespace kestrow
