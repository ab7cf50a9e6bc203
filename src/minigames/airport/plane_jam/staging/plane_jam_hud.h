#pragma once

#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::PlaneJam {

/// The first level, whose grid's settings wait for the tutorial's hints.
struct FirstLevel {
  PlaneLevel& level;
  MoveSettings& grid;
  Camera& camera;  ///< The level's, over which the hints point at the men.
};

/// Over the levels made already: the header, the boosters, the tutorial's hints, which go into the first
/// grid's settings, and the verdicts.
PlaneJamUIManager& BuildHud(Node& root, PlaneJamManager& manager, const PlaneJamLevelManager& levels,
                            const FirstLevel& first);

}  // namespace kestrow::PlaneJam
