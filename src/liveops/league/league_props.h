#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace kestrow::league {

struct CupLook {
  Color metal;
  Color trim;
  /// How many it has of these, in order: handles, a sash, a lid, wings and a crown.
  int ornaments = 0;
};

Sprite CupPicture(const CupLook& look);

}  // namespace kestrow::league
