#pragma once

#include <string>
#include <vector>

#include "art/sound/recipe.h"

namespace kestrow::synth {

/// Reads a tune with one word to each `step` seconds: "C5 Eb5 F#5+A5 - . x |". A `+` joins a chord, `-`
/// holds, `.` rests, `x` strikes at the layer's own pitch, and a bar line takes no time.
/// Throws std::invalid_argument on any other word.
std::vector<Note> ParseNotes(const std::string& tune, float step);

}  // namespace kestrow::synth
