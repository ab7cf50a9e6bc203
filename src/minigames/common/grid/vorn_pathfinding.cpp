/*
 * Runs A* over nodes that it owns and that the grid points to. Each search first resets the costs
 * and links of every node, then opens the start and keeps expanding the open node of lowest total
 * until that is the end or none is left. The links set on the way are followed back to give the
 * path. Costs and lists stay in place after a search, so one object can run only one search at a
 * time.
 */
#include "minigames/common/grid/vorn_pathfinding.h"

#include <algorithm>

namespace kestrow {
namespace {

/// Below the cost of one diagonal step, which is why none is ever taken.
constexpr int kUnreached = 99'999'999;

/// Costs wrap round in 32 bits, which only unsigned numbers may do.
int WrappingSum(std::uint32_t a, std::uint32_t b) { return static_cast<int>(a + b); }

bool Holds(const Vorn_Pathfinding::Nodes& nodes, const Vorn_PathNode* node) {
  return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

// A search's reset leaves this flag alone, so a blocked cell stays blocked until it is set again.
// Listeners are told even if the value is the same.
void Vorn_PathNode::SetIsWalkable(bool walkable) {
  isWalkable = walkable;
  grid.TriggerGridObjectChanged(x, y);
}

void Vorn_PathNode::CalculateFCost() { fCost = WrappingSum(gCost, hCost); }

std::string Vorn_PathNode::ToString() const { return fmt::format("{},{}", x, y); }

Vorn_Pathfinding::Vorn_Pathfinding(int width, int height, Vec3 originPosition)
    : grid_(width, height, kCellSize, originPosition, [this](auto& grid, int x, int y) {
        // The grid's constructor calls this, so `nodes_` must be declared before `grid_` to exist
        // by then. A deque does not move its elements as it grows at the end, which keeps the
        // grid's pointers valid; a vector would not.
        return &nodes_.emplace_back(Vorn_PathNode{grid, x, y});
      }) {}

std::vector<Vec3> Vorn_Pathfinding::FindPath(Vec3 startWorldPosition, Vec3 endWorldPosition) {
  const GridCell start = grid_.GetXY(startWorldPosition), end = grid_.GetXY(endWorldPosition);
  std::vector<Vec3> points;
  for (const Vorn_PathNode* node : FindPath(start.x, start.y, end.x, end.y))
    points.push_back(grid_.GetCenter(node->x, node->y));
  return points;
}

Vorn_Pathfinding::Nodes Vorn_Pathfinding::FindPath(int startX, int startY, int endX, int endY) {
  Vorn_PathNode *start = GetNode(startX, startY), *end = GetNode(endX, endY);
  // Positions outside the grid end here, as their nodes are null.
  if (!start || !end) return {};
  ForgetLastSearch();
  Open(*start, nullptr, 0, *end);
  searchStepped.Fire(grid_, *start, openList_, closedList_);
  while (!openList_.empty()) {
    Vorn_PathNode& current = GetLowestFCostNode(openList_);
    // Tested before expanding, so a start that is also the end gives a path of that one node, even
    // when it is blocked.
    if (&current == end) {
      searchStepped.Fire(grid_, current, openList_, closedList_);
      Nodes path = CalculatePath(current);
      pathFound.Fire(grid_, path);
      return path;
    }
    Expand(current, *end);
    searchStepped.Fire(grid_, current, openList_, closedList_);
  }
  return {};
}

void Vorn_Pathfinding::ForgetLastSearch() {
  openList_.clear();
  closedList_.clear();
  for (Vorn_PathNode& node : nodes_) {
    node.gCost = kUnreached;
    // This total still contains the last search's estimate, but it is not read: `Open` sets all
    // three costs before a node joins the open list.
    node.CalculateFCost();
    node.cameFromNode = nullptr;
  }
}

void Vorn_Pathfinding::Open(Vorn_PathNode& node, Vorn_PathNode* from, int cost, const Vorn_PathNode& end) {
  node.cameFromNode = from;
  node.gCost = cost;
  node.hCost = CalculateDistance(node, end);
  node.CalculateFCost();
  // A node that is open already keeps its place and only gets its new costs. The list is not
  // sorted; the lowest total is looked for at each step.
  if (!Holds(openList_, &node)) openList_.push_back(&node);
}

void Vorn_Pathfinding::Expand(Vorn_PathNode& current, const Vorn_PathNode& end) {
  std::erase(openList_, &current);
  closedList_.push_back(&current);
  for (Vorn_PathNode* neighbour : GetNeighbourList(current)) {
    // A closed node is never opened again, so each is expanded at most once and the search must
    // end, even with costs that have wrapped.
    if (Holds(closedList_, neighbour)) continue;
    const int cost = WrappingSum(current.gCost, CalculateDistance(current, *neighbour));
    // The only test for blocked cells, and it looks at neighbours alone, so a blocked start can be
    // left, but a blocked end is not reached from another cell.
    if (!neighbour->isWalkable) {
      closedList_.push_back(neighbour);
    } else if (cost < neighbour->gCost) {
      Open(*neighbour, &current, cost, end);
    }
  }
}

// Their order settles which of two equal paths is found.
Vorn_Pathfinding::Nodes Vorn_Pathfinding::GetNeighbourList(const Vorn_PathNode& node) const {
  constexpr int kSteps[][2] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};
  Nodes neighbours;
  for (const auto& [dx, dy] : kSteps) {
    if (Vorn_PathNode* neighbour = GetNode(node.x + dx, node.y + dy)) neighbours.push_back(neighbour);
  }
  return neighbours;
}

int Vorn_Pathfinding::CalculateDistance(const Vorn_PathNode& a, const Vorn_PathNode& b) {
  const std::uint32_t dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  const auto [diagonals, longer] = std::minmax(dx, dy);
  // From (0, 0) to (5, 2) there are 2 diagonals and 3 straight steps: 1,800,000,030. Three
  // diagonals make 2,700,000,000, which wraps to -1,594,967,296, so a farther node can look the
  // cheaper one.
  return WrappingSum(MOVE_DIAGONAL_COST * diagonals, MOVE_STRAIGHT_COST * (longer - diagonals));
}

Vorn_PathNode& Vorn_Pathfinding::GetLowestFCostNode(const Nodes& nodes) {
  // Needs a list that is not empty, which the search loop ensures. Of equal totals the first in
  // the list wins.
  return **std::ranges::min_element(nodes, {}, &Vorn_PathNode::fCost);
}

Vorn_Pathfinding::Nodes Vorn_Pathfinding::CalculatePath(Vorn_PathNode& endNode) {
  Nodes path;
  // The start was opened with no link, which ends the walk.
  for (Vorn_PathNode* node = &endNode; node; node = node->cameFromNode) path.push_back(node);
  std::ranges::reverse(path);
  return path;
}

}  // namespace kestrow
