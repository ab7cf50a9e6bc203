#pragma once

#include "engine/render/texture.h"

namespace kestrow {

/// The game's badge: a kestrel in a peaked cap, on a winged shield. Square, and painted when first drawn.
Sprite EmblemSprite();

}  // namespace kestrow
