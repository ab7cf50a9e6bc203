#pragma once

#include <optional>

#include "minigames/airport/seat_jam/selective_manager.h"
#include "minigames/common/grid/vorn_pathfinding.h"

namespace kestrow {
class Camera;
}

namespace kestrow::AirportJam {

/// Owns a mission's grid, and turns a tap on the floor into a move of the selected passenger.
class AirportJamMovementManager final : public Component {
 public:
  Handle<Camera> detectionCamera;  ///< Looks straight down.
  Handle<SelectiveManager> selectiveManager;
  GridCell gridSize;
  Vec3 originPosition;

  /// Makes an empty grid, and takes taps.
  void Init();
  void Reset() { pathFinding_.reset(); }
  /// Null between missions.
  Vorn_Pathfinding* PathFinding() { return pathFinding_ ? &*pathFinding_ : nullptr; }
  /// From the origin to the middle of a cell.
  static Vec3 OffsetOf(GridCell cell) {
    return Vec3(cell.x + 0.5f, 0, cell.y + 0.5f) * Vorn_Pathfinding::kCellSize;
  }
  Vec3 CenterOf(GridCell cell) const { return originPosition + OffsetOf(cell); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Lock() { canMove_ = false; }

  std::optional<Vorn_Pathfinding> pathFinding_;
  bool canMove_ = true;
};

}  // namespace kestrow::AirportJam
