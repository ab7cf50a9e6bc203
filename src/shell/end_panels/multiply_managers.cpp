/*
 * Starts or holds the multiplier swing, passes the multiplier on to the success panel and tints
 * the arrow to match.
 */
#include "shell/end_panels/multiply_managers.h"

#include "engine/animation/animator.h"
#include "shell/end_panels/success_panel_manager.h"

namespace kestrow {

void DunsoMultiplyManager::SetAnimationPlaying(bool playing) { animator->SetFloat("Speed", playing ? 1 : 0); }

void DunsoMultiplyManager::SetMultiplyer(int multiplyer) {
  multiplyAmount = multiplyer;
  successPanel->SetMultiplyValues(multiplyer);
}

void MultiplyManager::SetToX(int index) {
  currentXMultiply = index;
  // Only 2, 3 and 5 have a colour; another value leaves the arrow as it was.
  if (index == 2) arrow->color = ColorX2;
  if (index == 3) arrow->color = ColorX3;
  if (index == 5) arrow->color = ColorX5;
  if (amountText) amountText->SetText("GET " + std::to_string(endGameAmount * currentXMultiply));
}

}  // namespace kestrow
