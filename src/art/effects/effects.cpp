/*
 * Turns an Effect into a child node with one ParticleEmitter for each layer of its recipe. The
 * enum value is the index into a table of names and layer functions, so the two must change
 * together. PlayEffect goes through AddEffect, then marks the emitter to be destroyed when done.
 */
#include "art/effects/effects.h"

#include "art/effects/recipes.h"
#include "art/model/palette.h"
#include "engine/scene/scene.h"

namespace kestrow {
namespace {

using namespace palette;
using namespace effect_recipes;

struct Recipe {
  const char* name;
  Layers (*layers)();
};

/// In the order of Effect.
constexpr Recipe kRecipes[] = {{"Confetti", Confetti},
                               {"Sparkle", Sparkle},
                               {"Dust", Dust},
                               {"HitStars", HitStars},
                               {"Poof", Poof},
                               {"Explosion", Explosion},
                               {"Twinkle", Twinkle},
                               {"DustTrail", DustTrail},
                               {"Smoke", Smoke},
                               {"Fire", Fire},
                               {"PepperSpray", PepperSpray},
                               {"Electric", Electric}};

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
    // Set before the move below, which hands the options over to the emitter.
    layer.playOnEnable = start == EffectStart::OnEnable;
    // Layers come from back to front, so Fire's red flames get order 0 and the yellow ones 1.
    node.Add<ParticleEmitter>(std::move(layer)).order = order++;
  }
  return node.Require<ParticleEmitter>();
}

ParticleEmitter& PlayEffect(Node& owner, Effect effect, Vec3 worldPoint, float scale) {
  // Hangs from the top of the scene and not from `owner`, so it does not move along with it.
  ParticleEmitter& emitter = AddEffect(owner.GetScene().Top(), effect,
                                       {.position = worldPoint, .scale = Vec3(scale)}, EffectStart::OnEnable);
  emitter.destroyWhenDone = true;
  return emitter;
}

}  // namespace kestrow
