/*
 * Arms a trunk item for tapping when the trunk opens, then hops it aside once, reports it to the
 * car controller and hides it.
 */
#include "minigames/border/car_cops/car_cops_baggage_item.h"

#include "core/util/device/haptics.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "minigames/border/car_cops/car_cops_car_controller.h"

namespace kestrow::CarCops {

void CarCopsBaggageItem::OnLevelInit() {
  startPosRot = PositionRotationValues(GetNode(), true);
  isItemChecked = false;
  Own().SetEnabled(false);
  SetOutlines(false);
  GetNode().SetActive(true);
}

// The hop is killed first, or it would go on moving the item after its local start pose is
// restored.
void CarCopsBaggageItem::OnLevelReset() {
  tween::Kill(GetNode());
  startPosRot.ReSetTransformValues(GetNode(), true);
}

void CarCopsBaggageItem::OnOpenBaggage() {
  if (isItemChecked) return;
  Own().SetEnabled(true);
  SetOutlines(true);
}

// The flag is set before the hop starts, so a second tap in mid-air returns early, as does a later
// OnOpenBaggage.
void CarCopsBaggageItem::OnMouseDown() {
  if (isItemChecked || !Own().IsEnabled()) return;
  isItemChecked = true;
  Helper::Vibrate(VibrationType::Light);
  SetOutlines(false);
  const Vec3 to = Random().Chance(0.5f) ? settings.movePosLeft : settings.movePosRight;
  tween::JumpLocal(GetNode(), to, settings.jumpDuration, {.height = settings.jumpPower}).OnComplete([this] {
    if (carController) carController->BaggageItemCollected(*this);
    GetNode().SetActive(false);
  });
}

void CarCopsBaggageItem::SetOutlines(bool on) {
  for (const Handle<MeshRenderer>& mesh : settings.myOutlines) {
    if (mesh) mesh->outline.shown = on;
  }
}

}  // namespace kestrow::CarCops
