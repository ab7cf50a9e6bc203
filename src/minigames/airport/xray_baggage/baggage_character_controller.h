#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "minigames/airport/xray_baggage/xray_records.h"

namespace kestrow::XrayBaggage {

/// What the cast gives each passenger, once: the parts of its figure that the belt and the queue move. The
/// figure owns them.
struct BaggageCharacterSettings {
  Handle<Animator> body;
  Handle<Animator> head;         ///< The face.
  Handle<Rig> rig;               ///< Holds the right hand to its target.
  Handle<AimConstraint> lookAt;  ///< Turns the head to the officer.
  Handle<Node> rightHandTarget;  ///< The arm's target, in the passenger's space.
  Handle<Node> rightHand;        ///< Where the bag hangs.
};

/// A passenger, and the arm that carries their bag.
class BaggageCharacterController final : public Component {
 public:
  void Configure(BaggageCharacterSettings given) { settings = std::move(given); }
  BaggageCharacterSettings settings;

  void SetRightHandTarget(const RigPosses& pose);
  void DoRightHandTargetMove(const RigPosses& pose, float duration);
};

}  // namespace kestrow::XrayBaggage
