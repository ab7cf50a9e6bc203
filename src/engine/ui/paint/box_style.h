#pragma once

#include <optional>

#include "engine/math/color.h"

namespace kestrow {

/// A radius that makes a capsule of any rect, and a disc of a square.
inline constexpr float kFullyRound = 1e4f;

/// An anti-aliased rounded rect. With a clear fill, its outline is a ring.
struct BoxStyle {
  Color fill;
  std::optional<Color> fillBottom;  ///< Makes the fill a gradient from top to bottom.
  float radius = 0;
  float outline = 0;  ///< Lies inside the rect.
  Color outlineColor = kBlack;
  float blur = 0;  ///< The width over which the edge fades, for shadows and glows.
};

}  // namespace kestrow
