#pragma once

#include <functional>
#include <vector>

#include "minigames/airport/plane_jam/tilemap.h"

namespace kestrow::PlaneJam {

/// An A* search over whatever grid its two functions describe.
struct Pathfinder {
  struct Step {
    Cell to;
    float cost = 1;
  };

  std::function<float(Cell, Cell)> heuristic;
  std::function<std::vector<Step>(Cell)> stepsFrom;
  int budget = 9999;  ///< Cells that one search may expand.

  /// The cells after `start`, up to and including `target`; none if it is not reached within the budget.
  std::vector<Cell> FindPath(Cell start, Cell target) const;
};

}  // namespace kestrow::PlaneJam
