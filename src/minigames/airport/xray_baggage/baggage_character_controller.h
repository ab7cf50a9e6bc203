#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "minigames/airport/xray_baggage/xray_records.h"

namespace kestrow::XrayBaggage {

/// A passenger, and the arm that carries their bag.
class BaggageCharacterController final : public Component {
 public:
  Handle<Animator> body;
  Handle<Animator> head;
  Handle<Rig> rig;  ///< Holds the right hand to its target.
  Handle<AimConstraint> lookAt;
  Handle<Node> rightHandTarget;
  Handle<Node> rightHand;

  void SetRightHandTarget(const RigPosses& pose);
  void DoRightHandTargetMove(const RigPosses& pose, float duration);
};

}  // namespace kestrow::XrayBaggage
