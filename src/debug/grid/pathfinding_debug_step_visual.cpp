/*
 * Records a path search as a list of frames and plays them back over one tile for each cell.
 * `Setup` must come first, as it makes the tiles that the snapshots refer to. Each snapshot stores
 * ready-made calls with the colours and costs of that moment, and `OnUpdate` takes frames off the
 * front of the list on a key press or a timer.
 */
#include "debug/grid/pathfinding_debug_step_visual.h"

#include <algorithm>

#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/common/grid/vorn_helpers.h"

namespace kestrow {
namespace {

constexpr float kAutoShowSeconds = 0.05f;

// Compares addresses, so it finds this very node and not one with equal costs.
bool Holds(const Vorn_Pathfinding::Nodes& nodes, const Vorn_PathNode& node) {
  return std::ranges::find(nodes, &node) != nodes.end();
}

}  // namespace

void Vorn_PathfindingDebugStepVisual::OnCreate() {
  Instance = this;
  visualNodeList.clear();
  gridSnapshotActionList.clear();
}

void Vorn_PathfindingDebugStepVisual::OnDestroy() {
  // A visual created later may have taken over `Instance`; it must not be cleared then.
  if (Instance == this) Instance = nullptr;
}

void Vorn_PathfindingDebugStepVisual::Setup(const Vorn_Grid<Vorn_PathNode*>& grid, Node& nodesParent) {
  parent = nodesParent;
  const float c = grid.GetCellSize();
  visualNodeArray.assign(grid.GetWidth(), std::vector<Handle<Node>>(grid.GetHeight()));
  for (int x = 0; x < grid.GetWidth(); ++x) {
    for (int y = 0; y < grid.GetHeight(); ++y) {
      const Vec3 center = grid.GetWorldPosition(0, 0) + Vec3(x + 0.5f, 0, y + 0.5f) * c;
      Node& node = CreateVisualNode(center);
      visualNodeArray[x][y] = node;
      visualNodeList.emplace_back(node);
      ++temp;
    }
  }
}

Node& Vorn_PathfindingDebugStepVisual::CreateVisualNode(Vec3 position) {
  // `parent` is dereferenced here, so it has to be set before the first call, as `Setup` does.
  Node& node = parent->Spawn("PathfindingDebugStepVisualNode", pfPathfindingDebugStepVisualNode);
  node.SetPosition(position);
  // Lays the upright sprite flat on the floor.
  node.SetLocalEuler({90, 0, 0});
  createdVisuals.emplace_back(node);
  return node;
}

Vorn_PathfindingDebugStepVisual::GridSnapshotAction Vorn_PathfindingDebugStepVisual::PaintFrame(
    const Vorn_Grid<Vorn_PathNode*>& grid, const std::function<Color(const Vorn_PathNode&)>& colorOf) {
  // Everything is read from the cells now and copied into the calls, because the search goes on
  // changing the same nodes before the frame is shown.
  GridSnapshotAction frame;
  frame.AddAction([this] { HideNodeVisuals(); });
  for (int x = 0; x < grid.GetWidth(); ++x) {
    for (int y = 0; y < grid.GetHeight(); ++y) {
      const Vorn_PathNode& cell = *grid.GetGridObject(x, y);
      Color color = colorOf(cell);
      color.a = isTest ? 1 : 0;
      // `at` throws if the grid is larger than the one given to `Setup`.
      const Handle<Node> node = visualNodeArray.at(x).at(y);
      frame.AddAction([this, node, color, g = cell.gCost, h = cell.hCost, f = cell.fCost] {
        // The tile may have been destroyed between recording and showing.
        if (!node) return;
        SetupVisualNode(*node, g, h, f);
        node->Named("sprite").Require<SpriteRenderer>().material.color = color;
      });
    }
  }
  return frame;
}

void Vorn_PathfindingDebugStepVisual::TakeSnapshot(const Vorn_Grid<Vorn_PathNode*>& grid,
                                                   const Vorn_PathNode& current, const Nodes& openList,
                                                   const Nodes& closedList) {
  static const Color kOpen = Vorn_Helpers::GetColorFromString("009AFF");
  static const Color kUntouched = Vorn_Helpers::GetColorFromString("636363");
  // Capturing by reference is enough, as `PaintFrame` calls this before it returns and keeps only
  // the colours.
  gridSnapshotActionList.push_back(PaintFrame(grid, [&](const Vorn_PathNode& node) {
    // The order decides: the current node is green even if it is in one of the lists.
    if (&node == &current) return Color(0, 1, 0);
    if (Holds(openList, node)) return kOpen;
    if (Holds(closedList, node)) return Color(1, 0, 0);
    return kUntouched;
  }));
}

void Vorn_PathfindingDebugStepVisual::TakeSnapshotFinalPath(const Vorn_Grid<Vorn_PathNode*>& grid,
                                                            const Nodes& path) {
  // Which nodes are on the path is recorded, and nothing shows it: the last frame of the search stays.
  GridSnapshotAction frame;
  frame.AddAction([this] { HideNodeVisuals(); });
  for (int x = 0; x < grid.GetWidth(); ++x) {
    for (int y = 0; y < grid.GetHeight(); ++y) {
      const Vorn_PathNode& cell = *grid.GetGridObject(x, y);
      const Handle<Node> node = visualNodeArray.at(x).at(y);
      frame.AddAction(
          [this, node, isInPath = Holds(path, cell), g = cell.gCost, h = cell.hCost, f = cell.fCost] {
            (void)isInPath;
            if (node) SetupVisualNode(*node, g, h, f);
          });
    }
  }
  gridSnapshotActionList.push_back(std::move(frame));
}

void Vorn_PathfindingDebugStepVisual::ShowNextSnapshot() {
  if (gridSnapshotActionList.empty()) return;
  // Moved out before the erase, which would destroy it. The list is already one shorter when the
  // frame's calls run.
  const GridSnapshotAction frame = std::move(gridSnapshotActionList.front());
  gridSnapshotActionList.erase(gridSnapshotActionList.begin());
  frame.TriggerAction();
}

void Vorn_PathfindingDebugStepVisual::ResetGrid() {
  if (parent) {
    // A copy, so that destroying children cannot disturb the loop.
    const std::vector<Node*> children = parent->Children();
    // Written as `i + 1 < size` so that an empty list does not wrap around, as `size - 1` would.
    // Of five children the first four go.
    for (std::size_t i = 0; i + 1 < children.size(); ++i) children[i]->Destroy();
  }
  visualNodeList.clear();
  createdVisuals.clear();
  gridSnapshotActionList.clear();
  visualNodeArray.clear();
}

void Vorn_PathfindingDebugStepVisual::HideNodeVisuals() {
  for (const Handle<Node>& node : visualNodeList) {
    if (node) SetupVisualNode(*node, 9999, 9999, 9999);
  }
}

void Vorn_PathfindingDebugStepVisual::SetupVisualNode(Node&, int, int, int) {}

void Vorn_PathfindingDebugStepVisual::OnUpdate() {
  if (Keyboard::WentDown(Key::Space)) ShowNextSnapshot();
  if (Keyboard::WentDown(Key{'P'})) autoShowSnapshots = true;
  if (!autoShowSnapshots) return;
  // The timer starts at 0, so the first press of P shows a frame in the same update.
  autoShowSnapshotsTimer -= Time::Delta();
  if (autoShowSnapshotsTimer > 0) return;
  // Adding the interval keeps the overshoot: a timer at -0.01 becomes 0.04, so the pace holds on
  // average. At most one frame is played in an update, even after a long one.
  autoShowSnapshotsTimer += kAutoShowSeconds;
  ShowNextSnapshot();
  // Playing stops with the last frame, so snapshots recorded later wait for a key.
  if (gridSnapshotActionList.empty()) autoShowSnapshots = false;
}

}  // namespace kestrow
