/*
 * Drives a bench of grid demonstrations: it moves the camera between stations and writes a status
 * line for the one shown. `PathSearchFeed` runs one search at the start and records its steps for
 * replay, and `AimAtPointer` turns the sensors of its station towards a held pointer.
 */
#include "debug/grid/grid_test_bench.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"

namespace kestrow::grid {

void GridTestBench::Show(int station) {
  shown_ = station;
  const Station& shown = stations.at(station);
  Vec3 eye = shown.lookAt;
  // Keeps the camera's height, so it only glides sideways over the stations.
  eye.y = camera->Position().y;
  tween::Move(*camera, eye, 0.45f).SetEase(Ease::InOutCubic);
  title->SetText(shown.title);
  keys->SetText(shown.keys);
}

void GridTestBench::OnLateUpdate() {
  if (shown_ == kPathStation) {
    // Reads 0 when there is no step recorder.
    status->SetText(fmt::format("Frames left: {}", steps ? steps->gridSnapshotActionList.size() : 0));
  } else if (shown_ == kRayStation) {
    status->SetText(SensorsStatus());
  } else {
    status->SetText("");
  }
}

std::string GridTestBench::SensorsStatus() const {
  std::string text;
  for (const Handle<RaycastTest>& sensor : sensors) {
    if (!text.empty()) text += "   ";
    text += sensor->SphereOrRay ? fmt::format("Sphere: {}", sensor->drawSphere ? "not missed yet" : "missed")
                                : fmt::format("Ray: {}", sensor->LastHit() ? "hit" : "did not hit");
  }
  return text;
}

void PathSearchFeed::OnStart() {
  pathfinding_ = std::make_shared<Vorn_Pathfinding>(size.x, size.y, origin);
  Vorn_Grid<Vorn_PathNode*>& grid = pathfinding_->GetGrid();
  // The blocked cells must be set before the search, which would otherwise run straight through
  // them.
  for (const GridCell cell : blocked) grid.GetGridObject(cell.x, cell.y)->SetIsWalkable(false);
  overlay->SetGrid({pathfinding_, &grid});
  steps->Setup(grid, *nodesParent);
  // Both events are subscribed to before `FindPath`, since steps raised during the search would
  // otherwise go unrecorded.
  pathfinding_->searchStepped.Add(
      *this, [this](const auto& cells, const auto& current, const auto& open, const auto& closed) {
        if (steps) steps->TakeSnapshot(cells, current, open, closed);
      });
  pathfinding_->pathFound.Add(*this, [this](const auto& cells, const auto& path) {
    if (steps) steps->TakeSnapshotFinalPath(cells, path);
  });
  path_ = pathfinding_->FindPath(start.x, start.y, end.x, end.y);
}

void AimAtPointer::OnUpdate() {
  // A press on the tabs or the legend is not an aim.
  if (!Pointer::IsHeld() || bench->Shown() != station || Ui::IsPointerOverUi()) return;
  const Vec3 floor = camera->ScreenToWorld(Pointer::Position(), TestVornGrid::kPointerDepth);
  for (const Handle<Node>& sensor : sensors) {
    const Vec3 at = sensor->Position();
    // So close to the sensor the direction means little and would jump about. An offset of 0.2 and
    // 0.1 has length 0.22 and is skipped.
    if (Length(Vec3(floor.x - at.x, 0, floor.z - at.z)) < 0.3f) continue;
    // Aims at the sensor's own height, so that it turns without tilting.
    sensor->LookAt({floor.x, at.y, floor.z});
  }
}

}  // namespace kestrow::grid
