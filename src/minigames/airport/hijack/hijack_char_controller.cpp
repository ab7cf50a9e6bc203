/*
 * Shows the one officer whose index is the player's selected character, hiding the whole list
 * first so that a changed selection doesn't leave two on view.
 */
#include "minigames/airport/hijack/hijack_char_controller.h"

#include "core/persistence/data_model.h"

namespace kestrow::Hijack {

void HijackCharController::Init() {
  DeInit();
  currentCharID_ = DataModel::SelectedCharacter;
  // An index with no officer in the list leaves them all hidden.
  if (currentCharID_ < 0 || currentCharID_ >= std::ssize(policeAnimators)) return;
  currentPoliceAnimator_ = policeAnimators[currentCharID_];
  if (currentPoliceAnimator_) currentPoliceAnimator_->GetNode().SetActive(true);
}

void HijackCharController::DeInit() {
  for (const Handle<Animator>& officer : policeAnimators) {
    if (officer) officer->GetNode().SetActive(false);
  }
}

}  // namespace kestrow::Hijack
