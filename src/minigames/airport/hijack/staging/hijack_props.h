#pragma once

#include "art/model/model.h"

/// The models that only the plane hijack uses. Each faces -z, as a set's piece does, and stands on y = 0.
namespace kestrow::Hijack {

/// The airliner's cabin seen from its front galley: the floor and aisle, the walls with their windows, the
/// luggage bins and the ceiling, `kCabinLength` long along +z from the bulkhead at z = 0.
inline constexpr float kCabinLength = 11;
/// Half the floor's width; the aisle runs down the middle, between the rows' inner seats.
inline constexpr float kCabinHalfWidth = 1.7f;
/// From one row of seats, and of windows, to the next.
inline constexpr float kRowPitch = 0.95f;
void CabinShell(Model& m);
/// Two seats side by side, facing -z, their cushions `kSeatTop` high.
inline constexpr float kSeatTop = 0.44f;
void SeatPair(Model& m);

/// Boarding stairs on a small truck, climbing towards -z to a door 3.2 up.
void BoardingStairs(Model& m);
/// The call desk: two screens with the plane's track, a keyboard and a lamp on a long desk.
void CallDesk(Model& m);

}  // namespace kestrow::Hijack
