#pragma once

#include "engine/render/particle_emitter.h"

/// The particles that each effect is made of. Scenes use effects.h instead.
namespace kestrow::effect_recipes {

/// From back to front.
using Layers = std::vector<ParticleOptions>;

inline constexpr Color kDust = Rgb(0xfff4e2);

/// One ball of dust or smoke. The smoke of a car and the puffs of a shot take fewer sides: 48 triangles
/// for 80, in a cloud whose balls overlap and swell or shrink as they go.
SharedMesh Puff(int sides = 10);
inline constexpr int kCloudSides = 8;

// In burst_recipes.cpp.
Layers Confetti();
Layers Sparkle();
Layers Dust();
Layers HitStars();
Layers Poof();
Layers Explosion();

// In lasting_recipes.cpp.
Layers Twinkle();
Layers DustTrail();
Layers Smoke();
Layers Fire();
Layers PepperSpray();
Layers Electric();

}  // namespace kestrow::effect_recipes
