#pragma once

#include "art/people/face.h"
#include "art/people/stances.h"
#include "engine/render/model_picture.h"

namespace kestrow {

struct PortraitOptions {
  Expression expression = Expression::Natural;
  int size = 256;    ///< Pixels high.
  float aspect = 1;  ///< Width over height.
  float yaw = 14;    ///< Degrees round the person; 0 for an ID photo.
  Color background = kClear;
  Stance stance = Stance::Relaxed;
  /// For the life of the process, as the shell's pictures are. A level's passers-by change every time, and
  /// their pictures go with them.
  bool kept = true;
};

/// Head, hat and shoulders. Both kinds of picture are drawn when first shown.
Sprite PortraitOf(const Outfit& outfit, const PortraitOptions& options = {});
/// From head to foot, everyone to the same scale.
Sprite FullPictureOf(const Outfit& outfit, const PortraitOptions& options = {});

/// For composing pictures of one's own, in which no frame runs to pose anybody.
void AddPosedFigure(Node& parent, const Outfit& outfit, Expression expression, SharedClip pose,
                    float seconds = 0);
/// Light that flatters a face: from the front, and with no shadow of a hat across the eyes.
Lighting PortraitLighting();

}  // namespace kestrow
