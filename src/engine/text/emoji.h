#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace kestrow {

/// One emoji, or one joined sequence, as an icon: `EmojiSprite("🎁")`. It is square, 128 pixels a side, and
/// shares its texture with the other emoji. Asking again is cheap. What the emoji font cannot draw as one
/// picture is logged as an error and shown as a question mark.
Sprite EmojiSprite(std::string_view emoji);

}  // namespace kestrow
