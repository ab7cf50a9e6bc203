#pragma once

#include "art/clips/posture.h"
#include "art/clips/script.h"

namespace kestrow::clips {

/// The figure at a moment of its script. `partner` is the script that `script.partner` names, if any.
Posture PostureAt(const Script& script, const Script* partner, float seconds);

}  // namespace kestrow::clips
