#pragma once

#include "engine/animation/clip.h"

namespace kestrow {

/// Ways to stand for a picture.
enum class Stance { Relaxed, Proud, Waving };

/// A loop that holds the stance and breathes.
SharedClip StanceClip(Stance stance);

}  // namespace kestrow
