/*
 * Keeps a drag open from the press until the first late update without a held pointer, then ends
 * it once.
 */
#include "minigames/border/plane_park/slider_controller.h"

#include "engine/input/input.h"
#include "minigames/border/plane_park/parking_level_ui.h"

namespace kestrow::PlanePark {

void SliderController::OnPress() {
  onClick = true;
  uiCont->StartMovement();
}

void SliderController::OnLateUpdate() {
  if (!onClick || Pointer::IsHeld()) return;
  onClick = false;
  uiCont->EndMovement();
}

}  // namespace kestrow::PlanePark
