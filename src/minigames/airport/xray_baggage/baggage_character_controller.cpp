/*
 * Places the right hand's target in its parent's space, at once or over a duration; the arm
 * follows as far as the passenger's rig has weight, which BandController sets to 0 for the walk.
 */
#include "minigames/airport/xray_baggage/baggage_character_controller.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace kestrow::XrayBaggage {

void BaggageCharacterController::SetRightHandTarget(const RigPosses& pose) {
  settings.rightHandTarget->SetLocalPosition(pose.pos).SetLocalEuler(pose.rot);
}

void BaggageCharacterController::DoRightHandTargetMove(const RigPosses& pose, float duration) {
  tween::MoveLocal(*settings.rightHandTarget, pose.pos, duration);
  tween::RotateLocal(*settings.rightHandTarget, pose.rot, duration);
}

}  // namespace kestrow::XrayBaggage
