#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kestrow {

class Animator;
class Label;

/// A reward flyer: carries "+amount" to its counter whenever its node is activated, and hides that node
/// when it is done. It pays nothing.
class UFOItem final : public Component {
 public:
  int rewardAmount = 0;
  Vec2 showPos;     ///< Anchored.
  float speed = 1;  ///< Seconds of flight.
  Handle<Node> content;
  Handle<Label> rewardTxt;
  Handle<Node> endPointParticle;   ///< Stands at the target, and shows on arrival.
  Handle<Node> endPointScaleObj;   ///< Pulses on arrival.
  Handle<Animator> hedefAnimator;  ///< Optional: the target's own, which rests during the pulse.
  Event<> onEndAction;             ///< On arrival.

  /// Takes off from where that node is on screen, and afresh if it is in flight.
  void FlyFrom(const Node& start, int amount);

 private:
  void OnEnable() override;
  void Arrive();
  void Finish();

  Tween itemTwn_;
  Tween endPointTwn_;
};

}  // namespace kestrow
