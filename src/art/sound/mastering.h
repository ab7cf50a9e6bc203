#pragma once

#include "art/sound/recipe.h"

namespace kestrow::synth {

/// Every sound is brought to this loudness, unless its peak would pass kCeiling first. Both are dBFS.
inline constexpr float kTargetLoudness = -15;
inline constexpr float kCeiling = -3.5f;

/// The level of the loudest tenth of a second, without the bass that a phone cannot play. Full scale is 1.
float Loudness(const Signal& signal);

/// Turns a raw mix into a clip: adds the room, takes out rumble, smooths the ends and matches the level.
Pcm Master(Signal mix, const Recipe& recipe);

}  // namespace kestrow::synth
