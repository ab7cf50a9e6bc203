/*
 * Tracks the selected passenger, the one before them, and the one who set off last. A win or a
 * loss clears them all through HardReset.
 */
#include "minigames/airport/seat_jam/selective_manager.h"

#include "minigames/airport/seat_jam/char_movements.h"
#include "minigames/airport/seat_jam/jam_events.h"

namespace kestrow::AirportJam {

void SelectiveManager::OnEnable() {
  Hub::OnFail.Add(*this, &SelectiveManager::HardReset);
  Hub::OnSucces.Add(*this, &SelectiveManager::HardReset);
}

void SelectiveManager::OnDisable() { Hub::Leave(*this); }

void SelectiveManager::SelectChar(CharMovements& passenger) {
  // Once A has set off, nobody is selected and preHolder_ holds A; selecting B then makes A the
  // previous one, whose colour is reset.
  preSelectedCharMovements_ = IsSelected() ? selectedCharMovements_ : preHolder_;
  selectedCharMovements_ = passenger;
  // Choosing the same passenger again must not take away their colour.
  if (PreSelected() != &passenger) ResetPrevious();
}

void SelectiveManager::ResetPrevious() const {
  if (PreSelected()) PreSelected()->ResetColor();
}

void SelectiveManager::ResetSelected() { preHolder_ = std::exchange(selectedCharMovements_, {}); }

void SelectiveManager::Reset() { selectedCharMovements_ = preSelectedCharMovements_ = {}; }

void SelectiveManager::HardReset() {
  Reset();
  preHolder_ = {};
  isConfirmOverlapChar_ = false;
}

bool SelectiveManager::SelectedIsMoving() const { return IsSelected() && selectedCharMovements_->IsMoving(); }

}  // namespace kestrow::AirportJam
