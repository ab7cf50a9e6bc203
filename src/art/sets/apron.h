#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

/// The concrete on which aircraft park.
inline constexpr Color kApron = Rgb(0xb4bfdc);

/// Ten long and as wide, on its wheels, nose towards -z.
Node& AddAirliner(Node& parent, const Pose& pose = {}, Color livery = palette::kBlue);
/// The same with its wheels drawn up, as it cruises.
Node& AddAirlinerInFlight(Node& parent, const Pose& pose = {}, Color livery = palette::kBlue);
Node& AddControlTower(Node& parent, const Pose& pose = {});
/// All that lies outside a terminal's window, from the pose onwards along +z: parked aircraft, the runway,
/// the tower, hills and clouds.
Node& AddApron(Node& parent, const Pose& pose = {});

}  // namespace kestrow::sets
