#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "debug/grid/pathfinding_debug_step_visual.h"
#include "debug/grid/raycast_test.h"
#include "debug/grid/test_vorn_grid.h"
#include "engine/ui/label.h"

namespace kestrow::grid {

/// The stations, by their tabs.
enum StationIndex { kGridsStation, kPathStation, kRayStation, kStationCount };

/// Where the camera looks for each station, and what the legend says there.
struct Station {
  Vec3 lookAt;
  std::string title;
  std::string keys;
};

/// Takes the camera from station to station as its tabs are clicked, and keeps the legend's status line:
/// the frames left to step through, or what the sensors meet.
class GridTestBench final : public Component {
 public:
  std::array<Station, kStationCount> stations;
  Handle<Node> camera;
  Handle<Label> title, keys, status;
  Handle<Vorn_PathfindingDebugStepVisual> steps;
  std::vector<Handle<RaycastTest>> sensors;

  void Show(int station);
  int Shown() const { return shown_; }

 private:
  void OnStart() override { Show(kGridsStation); }
  void OnLateUpdate() override;
  std::string SensorsStatus() const;

  int shown_ = kGridsStation;
};

/// The test scene's own path search, which feeds the step-through view: a grid with walls, searched once
/// from `start` to `end` as the scene starts, every step recorded.
class PathSearchFeed final : public Component {
 public:
  Handle<Vorn_PathfindingDebugStepVisual> steps;
  Handle<Vorn_PathfindingVisual> overlay;
  Handle<Node> nodesParent;
  Vec3 origin;
  GridCell size;
  std::vector<GridCell> blocked;
  GridCell start, end;

  const std::vector<Vorn_PathNode*>& Path() const { return path_; }

 private:
  void OnStart() override;

  std::shared_ptr<Vorn_Pathfinding> pathfinding_;
  std::vector<Vorn_PathNode*> path_;
};

/// Turns the sensors towards the floor under the pointer while it is held over the sensors' station, and not
/// over the interface.
class AimAtPointer final : public Component {
 public:
  Handle<Camera> camera;
  Handle<GridTestBench> bench;
  int station = kRayStation;
  std::vector<Handle<Node>> sensors;

 private:
  void OnUpdate() override;
};

/// A label for each cell of one of the harness's grids, written again late in a frame in which the grid
/// changed. It waits for the harness to make its grids.
template <class Cell>
class GridLabels final : public Component {
 public:
  using Grid = Vorn_Grid<Cell>;

  std::function<std::shared_ptr<Grid>()> gridOf;
  std::function<std::string(const Cell&)> textOf;
  std::function<Label&(Node& parent, Vec3 at)> makeLabel;

 private:
  void OnLateUpdate() override {
    if (!grid_) return Bind();
    if (!stale_) return;
    stale_ = false;
    for (int x = 0; x < grid_->GetWidth(); ++x) {
      for (int y = 0; y < grid_->GetHeight(); ++y)
        labels_.at(x * grid_->GetHeight() + y)->SetText(textOf(grid_->GetGridObject(x, y)));
    }
  }
  void Bind() {
    grid_ = gridOf();
    if (!grid_) return;
    for (int x = 0; x < grid_->GetWidth(); ++x) {
      for (int y = 0; y < grid_->GetHeight(); ++y)
        labels_.emplace_back(makeLabel(GetNode(), grid_->GetCenter(x, y)));
    }
    grid_->OnGridValueChanged.Add(*this, [this](Grid&, GridCell) { stale_ = true; });
    stale_ = true;
  }

  std::shared_ptr<Grid> grid_;
  std::vector<Handle<Label>> labels_;
  bool stale_ = false;
};

}  // namespace kestrow::grid
