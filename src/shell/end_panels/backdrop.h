#pragma once

#include "art/ui/kit.h"

namespace kestrow {

/// Covers the screen in a gradient, with turning rays centred `raysAt` above its middle. Returns a frame of
/// 1080 by 1740 units to build on, which clears the banner on every screen.
Node& AddEndBackdrop(Node& canvas, Color top, Color bottom, float raysAt);

}  // namespace kestrow
