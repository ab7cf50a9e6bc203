#pragma once

#include "art/sound/recipe.h"
#include "engine/math/random.h"

namespace kestrow::synth {

/// One note of a layer, from silence to silence, with a peak of 1. `detune` scales its pitch and its
/// filters alike, so that it also changes noise.
Signal PlayNote(const Layer& layer, const Note& note, float detune, RandomSource& random);

}  // namespace kestrow::synth
