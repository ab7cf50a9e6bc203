#pragma once

#include "art/people/figure.h"
#include "core/util/motion/position_rotation_values.h"

namespace kestrow::CarCops {

/// The officer's wave that sends a car let go on its way.
inline constexpr const char* kWaveOn = "WaveOn";

/// The player's officer, holding hidden handcuffs, with the states that the root plays, and the wave.
Figure& AddPolice(Node& parent);

/// Who sits at the wheel: seated, with the states and triggers that the car plays on them, and handcuffs for
/// their wrists, hidden.
struct Driver {
  Figure& figure;
  Node& handCuffs;
};
Driver AddDriver(Node& seat, const std::string& person);

/// Where the driver stands to be handcuffed by an officer at `police`, in the same space.
PositionRotationValues CuffedAt(const PositionRotationValues& police);

}  // namespace kestrow::CarCops
