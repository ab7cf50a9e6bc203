#include "minigames/airport/seat_jam/jam_movement_manager.h"

#include "engine/input/input.h"
#include "minigames/airport/seat_jam/char_movements.h"
#include "minigames/airport/seat_jam/jam_events.h"
#include "minigames/common/grid/vorn_helpers.h"

namespace kestrow::AirportJam {

void AirportJamMovementManager::OnEnable() {
  Hub::OnFail.Add(*this, &AirportJamMovementManager::Lock);
  Hub::OnSucces.Add(*this, &AirportJamMovementManager::Lock);
}

void AirportJamMovementManager::OnDisable() { Hub::Leave(*this); }

void AirportJamMovementManager::Init() {
  pathFinding_.emplace(gridSize.x, gridSize.y, originPosition);
  canMove_ = true;
}

void AirportJamMovementManager::OnUpdate() {
  if (!Pointer::WentDown() || !canMove_ || !pathFinding_ || selectiveManager->isConfirmOverlapChar) return;
  if (!selectiveManager->IsSelected() || selectiveManager->SelectedIsMoving()) return;
  CharMovements& passenger = *selectiveManager->SelectedCharMovements();
  const Vec3 floor = Vorn_Helpers::GetMouseWorldPosition(detectionCamera);
  if (pathFinding_->GetGrid().GetXY(floor) != passenger.GetXYPosition()) passenger.SetTargetPosition(floor);
}

}  // namespace kestrow::AirportJam
