#pragma once

#include "art/clips/script.h"

namespace kestrow::clips {

/// Plays the script through and records it as plain tracks on the bones, so that a figure in the game solves
/// nothing. `partner` is the script that `script.partner` names, if any.
Clip Bake(const Script& script, const Script* partner);

}  // namespace kestrow::clips
