#pragma once

#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::PlaneJam {

/// The manager must have its levels already.
PlaneJamUIManager& BuildHud(Node& root, PlaneJamManager& manager);

}  // namespace kestrow::PlaneJam
