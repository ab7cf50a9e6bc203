#pragma once

#include <optional>

#include "minigames/airport/seat_jam/selective_manager.h"
#include "minigames/common/grid/vorn_pathfinding.h"

namespace kestrow {
class Camera;
}

namespace kestrow::AirportJam {

/// What the scene gives a mission's floor, once: its size and place, and what maps taps to it.
struct AirportJamMovementSettings {
  Handle<Camera> detectionCamera;  ///< Looks straight down.
  Handle<SelectiveManager> selectiveManager;
  GridCell gridSize;    ///< Cells across and along the cabin, from the records.
  Vec3 originPosition;  ///< The grid's corner in the world, so that the cabin is centred on the origin.
};

/// Owns a mission's grid, and turns a tap on the floor into a move of the selected passenger.
class AirportJamMovementManager final : public Component {
 public:
  void Configure(AirportJamMovementSettings given) { settings = std::move(given); }
  AirportJamMovementSettings settings;

  /// Makes an empty grid, and takes taps.
  void Init();
  void Reset() { pathFinding_.reset(); }
  /// Null between missions.
  Vorn_Pathfinding* PathFinding() { return pathFinding_ ? &*pathFinding_ : nullptr; }
  /// From the origin to the middle of a cell.
  static Vec3 OffsetOf(GridCell cell) {
    return Vec3(cell.x + 0.5f, 0, cell.y + 0.5f) * Vorn_Pathfinding::kCellSize;
  }
  Vec3 CenterOf(GridCell cell) const { return settings.originPosition + OffsetOf(cell); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Lock() { canMove_ = false; }

  std::optional<Vorn_Pathfinding> pathFinding_;
  bool canMove_ = true;
};

}  // namespace kestrow::AirportJam
