#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace kestrow::PlanePark {

class ParkingLevelUI;

/// Beside the slider on its node: hears the press that starts a drag, and watches for the finger to lift,
/// wherever it lifts.
class SliderController final : public PointerHandler {
 public:
  Handle<ParkingLevelUI> uiCont;

  /// The slider is held.
  bool IsHeld() const { return onClick; }

 private:
  void OnPress() override;
  void OnLateUpdate() override;

  bool onClick = false;
};

}  // namespace kestrow::PlanePark
