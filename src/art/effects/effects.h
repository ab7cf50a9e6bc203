#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"

namespace kestrow {

/// Each is sized for a person; scale its node for a car or a coin.
enum class Effect {
  // These play once.
  Confetti,   ///< Shot upwards.
  Sparkle,    ///< Something is right, new or found.
  Dust,       ///< A ring on the floor: a landing, a fall.
  HitStars,   ///< A blow.
  Poof,       ///< Hides something coming or going.
  Explosion,  ///< About four units across.
  // These go on until they are stopped.
  Twinkle,
  DustTrail,  ///< At the heels of a runner or behind a wheel.
  Smoke,
  Fire,
  PepperSpray,  ///< A pale cone of mist that widens along +z, from a can's nozzle.
  Electric,     ///< Blue sparks and flashes crackling round a person.
};

/// Whether an effect waits for `Play`, or also plays whenever its node becomes active.
enum class EffectStart { OnPlay, OnEnable };

/// An effect to keep, for rules that hold a `Handle<ParticleEffect>`.
ParticleEmitter& AddEffect(Node& parent, Effect effect, const Pose& pose = {},
                           EffectStart start = EffectStart::OnPlay);

/// Plays at a point of the world, in the scene of `owner`, and clears itself away when it has played out or
/// been stopped.
ParticleEmitter& PlayEffect(Node& owner, Effect effect, Vec3 worldPoint, float scale = 1);

/// The party colours.
const std::vector<Color>& ConfettiColors();

}  // namespace kestrow
