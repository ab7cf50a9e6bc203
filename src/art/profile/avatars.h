#pragma once

#include "engine/render/texture.h"

namespace kestrow {

inline constexpr int kAvatarCount = 35;
inline constexpr int kAvatarFrameCount = 11;

/// A frame is drawn over its avatar, on the same centre and this many times as large, to leave room for its
/// ornaments.
inline constexpr float kAvatarFrameScale = 1.5f;
/// The radius of an avatar's corners, as a share of its side.
inline constexpr float kAvatarCorner = 0.2f;

/// Square pictures, drawn when first shown; the later ones are the dearer. Both throw for an index out of
/// range.
Sprite AvatarPicture(int index);
Sprite AvatarFramePicture(int index);

}  // namespace kestrow
