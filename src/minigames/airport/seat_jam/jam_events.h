#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace kestrow::AirportJam {

class CharMovements;

/// How the parts of the seat puzzle talk to each other. It outlives every scene, so a component joins when it
/// is enabled and leaves when it is disabled.
struct AirportJamEventManager {
  static inline Event<float> OnSucces;  ///< With the move score, in [0, 1].
  static inline Event<> OnFail;
  static inline Event<> OnLevelReset;
  static inline Event<int> UpdateUI;  ///< With the moves that are left.
  /// With a cue's name. Nobody listens, so footsteps are silent.
  static inline Event<std::string_view> PlaySoundRandomPitch;
  static inline Event<CharMovements&> MoveConfirm;  ///< With the passenger who sets off.

  static void Leave(const Object& listener) {
    const auto leave = [&](auto&... events) { (events.RemoveAllOf(listener), ...); };
    leave(OnSucces, OnFail, OnLevelReset, UpdateUI, PlaySoundRandomPitch, MoveConfirm);
  }
};

using Hub = AirportJamEventManager;

}  // namespace kestrow::AirportJam
