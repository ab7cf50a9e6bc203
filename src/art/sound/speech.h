#pragma once

#include <string_view>

#include "art/sound/signal.h"
#include "engine/math/random.h"

namespace kestrow::synth {

/// Whether Pronounce knows every letter: the vowels a e i o u, `@` as in "uh", the consonants
/// b d g h k l m n r s w y, and a space for a pause.
bool IsPronounceable(std::string_view syllables);

/// Passes a buzz through a mouth that moves through the syllables, stretched to the buzz's length.
/// Writing a letter twice makes it last twice as long. `mouth` scales the formants.
void Pronounce(Signal& buzz, std::string_view syllables, float mouth, RandomSource& random);

}  // namespace kestrow::synth
