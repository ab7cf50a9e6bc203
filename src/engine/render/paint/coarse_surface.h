#pragma once

#include "engine/render/paint/surface.h"

namespace kestrow {

/// The same shape in far fewer triangles, good enough to cast its shadow. Only positions and skin are kept.
Surface Coarsened(const Surface& surface);

}  // namespace kestrow
