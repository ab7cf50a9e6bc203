#pragma once

#include "minigames/action/heli/heli_chase_parts.h"

namespace kestrow::HelicopterLevel {

inline constexpr int kCarLayer = 22;     ///< The fleeing car's hull, which the gun's tracers meet.
inline constexpr int kGroundLayer = 23;  ///< The road, where the tracers that miss it kick up dust.
/// Where the take-off puts the helicopter, over its route.
inline const Vec3 kFlying{1.5f, 20, 0};
/// The middle of the catch cone's ring on the road, from the helicopter.
inline const Vec3 kSightAhead{0, -20, 38};
/// The fleeing car's hull, which the tracers meet and the sight holds.
inline const Vec3 kCarHull{2.6f, 2.2f, 5.2f};

/// The sight on the road below `catcher`, which stands at `kSightAhead`: a see-through beam from a ring up
/// towards the gun, a cube at each side of the ring, the trigger that catches and the gun. Wires the
/// catcher's looks; returns the beam, which all of it hangs from.
Node& BuildSight(Node& catcher, HelicopterCatcher::Settings& settings);

}  // namespace kestrow::HelicopterLevel
