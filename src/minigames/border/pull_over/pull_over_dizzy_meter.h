#pragma once

#include "minigames/common/breathalyser.h"

namespace kestrow::PullOver {

/// The breathalyser that the officer holds out at the window: it goes to the driver's mouth, comes back three
/// seconds after it set off and shows red or green, with the word.
class PullOverDizzyMeter final : public Component {
 public:
  /// The handheld breathalyser that the scene has made, at rest where it is held out.
  void Configure(BreathalyserParts parts) { meter.parts = std::move(parts); }
  Breathalyser meter{{.backAfter = 3}};

  void ResetDizzyMeter() const { meter.Hide(); }
  void SetActiveness(bool active) const { meter.SetShown(active); }
  void OpenDizzyMeter();
  void PlayAnimation(bool toRed) const { meter.ShowVerdict(toRed); }
  void OpenStaticAnimation(bool toRed) const { meter.HoldVerdict(toRed); }
  /// To a point and a turn of the world over half a second; `arrived` then.
  void MovementAnimaiton(Vec3 position, Vec3 rotation, Action arrived) const;
  /// Back to its rest three seconds after it set off: `onStart` as it starts back, `onComplete` once there.
  void LocalMovementAnimaiton(Action onStart, Action onComplete) const {
    meter.GoBack(std::move(onStart), std::move(onComplete));
  }
};

}  // namespace kestrow::PullOver
