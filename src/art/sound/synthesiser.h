#pragma once

#include "art/sound/recipe.h"

namespace kestrow::synth {

/// The same recipe always gives the same samples. Touches nothing else, so any thread may call it.
Pcm Synthesise(const Recipe& recipe);

}  // namespace kestrow::synth
