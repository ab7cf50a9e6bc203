#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow::PullOver {

/// The breathalyser that the officer holds out at the window: it goes to the driver's mouth, comes back and
/// shows red or green, with the word. Its animator's states are "Idle", "ToRed", "ToGreen", "Red" and
/// "Green".
class PullOverDizzyMeter final : public Component {
 public:
  Handle<Node> dizzyMeter;           ///< Shown and hidden as a whole.
  Handle<Node> dizzyMeterTransform;  ///< The part that moves, a child of `dizzyMeter`.
  Handle<Label> dizzMeterText;
  Handle<Animator> dizzyMeterAnimator;
  PositionRotationHolder dizzyMeterPositionRotation;  ///< The moving part's rest, in `dizzyMeter`'s space.

  void ResetDizzyMeter();
  void SetActiveness(bool active) { dizzyMeter->SetActive(active); }
  void OpenDizzyMeter();
  void PlayAnimation(bool toRed);
  void OpenStaticAnimation(bool toRed);
  /// To a point and a turn of the world over half a second; `arrived` then.
  void MovementAnimaiton(Vec3 position, Vec3 rotation, Action arrived);
  /// Back to its rest three seconds after it set off: `onStart` as it starts back, `onComplete` once there.
  void LocalMovementAnimaiton(Action onStart, Action onComplete);

 private:
  std::optional<Vec3> builtScale_;
};

}  // namespace kestrow::PullOver
