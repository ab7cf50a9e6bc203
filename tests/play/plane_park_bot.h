#pragma once

namespace kestrow::playtest {

/// How the plane parking's bot loses: by a fourth bump into whatever stands nearest, or by taxiing into a
/// member of the ground crew.
enum class ParkingLoss { Bumps, Person };
inline ParkingLoss planeParkLoss = ParkingLoss::Bumps;

}  // namespace kestrow::playtest
