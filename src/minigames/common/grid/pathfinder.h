#pragma once

#include <functional>
#include <vector>

#include "minigames/common/grid/grid_cell.h"

namespace kestrow {

/// An A* search over whatever grid its two functions describe: which cells a cell leads to and at what cost,
/// and an estimate of the cost between two cells. Of two cells that look equally good, the lower (by x,
/// then y) is tried first.
struct Pathfinder {
  struct Step {
    GridCell to;
    float cost = 1;
  };

  std::function<float(GridCell, GridCell)> heuristic;
  std::function<std::vector<Step>(GridCell)> stepsFrom;
  int budget = 9999;  ///< Cells that one search may expand.

  /// The cells after `start`, up to and including `target`, in walking order; none if it is not reached
  /// within the budget, or if it is the start.
  std::vector<GridCell> FindPath(GridCell start, GridCell target) const;
};

}  // namespace kestrow
