#pragma once

#include <optional>

#include "core/util/device/haptics.h"

namespace kestrow::HandSearch {

/// A bar's fill that grows while something is held over what it fills for, with the ticking of the bar and,
/// for a search felt in the hand, a buzz. Whoever holds it shows `amount` on its bar and empties it when the
/// hold is broken.
struct HeldFill {
  struct Feel {
    float tickEvery = 0.15f;         ///< Seconds between the fill's ticks.
    std::optional<float> buzzEvery;  ///< Seconds between buzzes; none for a fill that is only seen.
    VibrationType buzz = VibrationType::Medium;
  };

  float speed = 1;  ///< Bar lengths a second.
  Feel feel;
  float amount = 0;  ///< From 0 to 1.

  /// Grows by `seconds` of holding, ticking (and buzzing) as it goes; true once full.
  bool Grow(float seconds);
  void Empty() { amount = 0; }
  bool IsFull() const { return amount >= 1; }
};

}  // namespace kestrow::HandSearch
