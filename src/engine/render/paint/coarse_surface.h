#pragma once

#include "engine/render/paint/surface.h"

namespace kestrow {

/// The same shape in far fewer triangles, good enough to cast its shadow: its vertices meet in cells of at
/// most `largestCell`, so it strays from the true surface by up to about half of that. Only positions and
/// skin are kept.
Surface Coarsened(const Surface& surface, float largestCell);

}  // namespace kestrow
