#pragma once

#include "art/sound/recipe.h"
#include "engine/data/record.h"

namespace kestrow::synth {

/// A layer that says `"like": NAME` takes whatever it leaves out from that entry of `instruments`.
/// Throws RecordError for a recipe that could not be played.
Recipe ReadRecipe(const Record& recipe, const Record& instruments);

}  // namespace kestrow::synth
