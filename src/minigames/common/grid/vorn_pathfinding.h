#pragma once

#include <deque>
#include <string>

#include "minigames/common/grid/vorn_grid.h"

namespace kestrow {

struct Vorn_PathNode {
  Vorn_Grid<Vorn_PathNode*>& grid;
  int x = 0, y = 0;
  int gCost = 0;  ///< Of the best way from the start so far.
  int hCost = 0;  ///< The estimate from here to the end.
  int fCost = 0;
  bool isWalkable = true;
  Vorn_PathNode* cameFromNode = nullptr;

  /// Tells the grid's listeners.
  void SetIsWalkable(bool walkable);
  void CalculateFCost();
  /// "3,1".
  std::string ToString() const;
};

/// A* along x and z. A diagonal's cost is so high that the estimate overshoots and even wraps round, so a
/// path is found whenever there is one, but not always a shortest.
class Vorn_Pathfinding {
 public:
  using Nodes = std::vector<Vorn_PathNode*>;

  static constexpr int MOVE_STRAIGHT_COST = 10;
  static constexpr int MOVE_DIAGONAL_COST = 900'000'000;
  static constexpr float kCellSize = 2;

  Vorn_Pathfinding(int width, int height, Vec3 originPosition = {});

  /// For a view that replays a search: the grid, the node just opened or expanded, and the open and closed
  /// lists as they stand after it. No part of the game listens.
  Event<const Vorn_Grid<Vorn_PathNode*>&, const Vorn_PathNode&, const Nodes&, const Nodes&> searchStepped;
  /// The path of a search that reached its end, as `FindPath` returns it.
  Event<const Vorn_Grid<Vorn_PathNode*>&, const Nodes&> pathFound;

  Vorn_Grid<Vorn_PathNode*>& GetGrid() { return grid_; }
  /// Null outside the grid.
  Vorn_PathNode* GetNode(int x, int y) const { return grid_.GetGridObject(x, y); }

  /// From the start, which may be blocked, to the end, both included. Empty when there is no way.
  Nodes FindPath(int startX, int startY, int endX, int endY);
  /// The same as the centres of the cells.
  std::vector<Vec3> FindPath(Vec3 startWorldPosition, Vec3 endWorldPosition);

 private:
  static int CalculateDistance(const Vorn_PathNode& a, const Vorn_PathNode& b);
  static Vorn_PathNode& GetLowestFCostNode(const Nodes& nodes);
  static Nodes CalculatePath(Vorn_PathNode& endNode);
  Nodes GetNeighbourList(const Vorn_PathNode& node) const;
  void ForgetLastSearch();
  void Open(Vorn_PathNode& node, Vorn_PathNode* from, int cost, const Vorn_PathNode& end);
  void Expand(Vorn_PathNode& current, const Vorn_PathNode& end);

  std::deque<Vorn_PathNode> nodes_;
  Vorn_Grid<Vorn_PathNode*> grid_;
  Nodes openList_, closedList_;
};

}  // namespace kestrow
