/*
 * Searches with the best arrival known for each cell and an ordered set of cells to try, keyed by
 * cost so far plus estimate. The chain of arrivals then gives the path.
 */
#include "minigames/common/grid/pathfinder.h"

#include <algorithm>
#include <map>
#include <set>

namespace kestrow {
namespace {

struct Arrival {
  GridCell from;
  float cost = 0;
};

std::vector<GridCell> Retrace(const std::map<GridCell, Arrival>& best, GridCell start, GridCell target) {
  std::vector<GridCell> path;
  // The chain ends at the start, whose cost of 0 is never beaten as long as no step's cost is
  // negative.
  for (GridCell at = target; at != start; at = best.at(at).from) path.push_back(at);
  std::ranges::reverse(path);
  return path;
}

}  // namespace

std::vector<GridCell> Pathfinder::FindPath(GridCell start, GridCell target) const {
  std::map<GridCell, Arrival> best{{start, {start}}};
  std::set<std::pair<float, GridCell>> open{{0, start}};
  for (int expanded = 0; expanded < budget && !open.empty(); ++expanded) {
    const GridCell at = open.extract(open.begin()).value().second;
    if (at == target) return Retrace(best, start, target);
    for (const Step& step : stepsFrom(at)) {
      const float cost = best.at(at).cost + step.cost;
      if (best.contains(step.to) && best.at(step.to).cost <= cost) continue;
      best[step.to] = {at, cost};
      // A cell's older, dearer entry is left in the set; if its turn comes, it uses up budget
      // again.
      open.emplace(cost + heuristic(step.to, target), step.to);
    }
  }
  return {};
}

}  // namespace kestrow
