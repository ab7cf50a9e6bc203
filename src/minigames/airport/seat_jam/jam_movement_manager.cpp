/*
 * Holds the grid on which passengers find their way, and checks each press of the pointer against
 * it. Init makes a fresh grid and opens the floor to taps; a win or a loss closes it until the
 * next Init.
 */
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
  pathFinding_.emplace(settings.gridSize.x, settings.gridSize.y, settings.originPosition);
  canMove_ = true;
}

void AirportJamMovementManager::OnUpdate() {
  if (!Pointer::WentDown() || !canMove_ || !pathFinding_ || settings.selectiveManager->isConfirmOverlapChar())
    return;
  // A passenger who is still walking is left to finish, so a tap cannot redirect them.
  if (!settings.selectiveManager->IsSelected() || settings.selectiveManager->SelectedIsMoving()) return;
  CharMovements& passenger = *settings.selectiveManager->SelectedCharMovements();
  const Vec3 floor = Vorn_Helpers::GetMouseWorldPosition(settings.detectionCamera);
  // Tapping the cell they already stand on is ignored, so no walk is requested for it.
  if (pathFinding_->GetGrid().GetXY(floor) != passenger.GetXYPosition()) passenger.SetTargetPosition(floor);
}

}  // namespace kestrow::AirportJam
