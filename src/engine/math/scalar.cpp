/*
 * Converts double to int, clamping first because casting an out-of-range value is undefined.
 */
#include "engine/math/scalar.h"

#include <limits>

namespace kestrow {

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace kestrow
