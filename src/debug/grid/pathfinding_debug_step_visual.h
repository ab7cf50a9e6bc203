#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "minigames/common/grid/vorn_pathfinding.h"

namespace kestrow {

/// Replays a path search a frame at a time over a node for each cell, whose child "sprite" is coloured:
/// green for the node being expanded, blue for the open list, red for the closed one, grey for the rest.
/// Space shows the next frame and P plays them all, one each 0.05 s.
class Vorn_PathfindingDebugStepVisual final : public Component {
 public:
  using Nodes = Vorn_Pathfinding::Nodes;

  /// One recorded frame: the calls that show it.
  class GridSnapshotAction {
   public:
    void AddAction(std::function<void()> callback) { action.push_back(std::move(callback)); }
    void TriggerAction() const {
      for (const std::function<void()>& callback : action) callback();
    }

    std::vector<std::function<void()>> action{[] {}};
  };

  static inline Vorn_PathfindingDebugStepVisual* Instance = nullptr;

  /// Whether the colours show at all: outside a test scene every frame paints the nodes clear.
  bool isTest = false;
  NodeTemplate pfPathfindingDebugStepVisualNode;

  std::vector<Handle<Node>> visualNodeList;
  std::vector<Handle<Node>> createdVisuals;
  std::vector<std::vector<Handle<Node>>> visualNodeArray;  ///< By x, then y.
  std::vector<GridSnapshotAction> gridSnapshotActionList;
  bool autoShowSnapshots = false;
  float autoShowSnapshotsTimer = 0;
  int temp = 0;  ///< Nodes made so far.
  Handle<Node> parent;

  void Setup(const Vorn_Grid<Vorn_PathNode*>& grid, Node& nodesParent);
  void TakeSnapshot(const Vorn_Grid<Vorn_PathNode*>& grid, const Vorn_PathNode& current,
                    const Nodes& openList, const Nodes& closedList);
  void TakeSnapshotFinalPath(const Vorn_Grid<Vorn_PathNode*>& grid, const Nodes& path);
  /// Takes the first frame off the list and shows it; nothing when there is none.
  void ShowNextSnapshot();
  void ClearSnapshots() { gridSnapshotActionList.clear(); }
  /// Destroys the nodes, all but the last child of `parent`, and forgets them all.
  void ResetGrid();
  void HideNodeVisuals();
  Node& CreateVisualNode(Vec3 position);
  /// Where a node would show its costs; it shows none.
  void SetupVisualNode(Node& node, int gCost, int hCost, int fCost);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  /// The frame that paints each node the colour `colorOf` gives its cell now.
  GridSnapshotAction PaintFrame(const Vorn_Grid<Vorn_PathNode*>& grid,
                                const std::function<Color(const Vorn_PathNode&)>& colorOf);
};

}  // namespace kestrow
