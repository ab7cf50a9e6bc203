#pragma once

#include "art/model/model.h"

namespace kestrow {

/// An extrusion drawn as seen from the side: (z, y) points, made `width` thick along x. For things that face
/// +z.
inline Model& SideView(Model& parent, Outline outline, float width, Color color) {
  return parent.Extrude(std::move(outline), width, color).Turn(0, -90, 0);
}

/// The same seen from above: (x, z) points, made `height` thick along y.
inline Model& TopView(Model& parent, Outline outline, float height, Color color) {
  return parent.Extrude(std::move(outline), height, color).Turn(90, 0, 0);
}

}  // namespace kestrow
