#include "minigames/airport/plane_jam/pathfinder.h"

#include <algorithm>
#include <set>

namespace kestrow::PlaneJam {
namespace {

struct Arrival {
  Cell from;
  float cost = 0;
};

std::vector<Cell> Retrace(const std::map<Cell, Arrival>& best, Cell start, Cell target) {
  std::vector<Cell> path;
  for (Cell at = target; at != start; at = best.at(at).from) path.push_back(at);
  std::ranges::reverse(path);
  return path;
}

}  // namespace

std::vector<Cell> Pathfinder::FindPath(Cell start, Cell target) const {
  std::map<Cell, Arrival> best{{start, {start}}};
  std::set<std::pair<float, Cell>> open{{0, start}};
  for (int expanded = 0; expanded < budget && !open.empty(); ++expanded) {
    const Cell at = open.extract(open.begin()).value().second;
    if (at == target) return Retrace(best, start, target);
    for (const Step& step : stepsFrom(at)) {
      const float cost = best.at(at).cost + step.cost;
      if (best.contains(step.to) && best.at(step.to).cost <= cost) continue;
      best[step.to] = {at, cost};
      open.emplace(cost + heuristic(step.to, target), step.to);
    }
  }
  return {};
}

}  // namespace kestrow::PlaneJam
