#pragma once

#include "engine/scene/node.h"
#include "minigames/airport/plane_jam/plane_jam_records.h"

namespace kestrow::PlaneJam {

/// The middle of the taxiway, along which the planes roll from left to right.
inline constexpr float kTaxiwayZ = 4.35f;
/// The trampoline that throws a man into his chair: just short of the gate plane's wing tip.
inline const Vec3 kDoor{0, 0, 1.55f};

/// Where a man waits on that slot.
inline Vec3 SlotPlace(GridCell slot) { return CellToWorld(slot) + kForward * 0.15f; }

/// The scenery: the lounge of that level, its slots, and the apron beyond them. `viewEnd` is the z
/// of the floor at the foot of the screen.
void BuildGate(Node& parent, const PlaneJamLevelDataSc& level, float viewEnd);
/// The pad that covers a closed extra slot once it is opened. It starts hidden.
Node& AddExtraPad(Node& parent, GridCell slot);

}  // namespace kestrow::PlaneJam
