#pragma once

#include <functional>

#include "art/people/figure.h"
#include "engine/routine/routine.h"
#include "minigames/common/level_item.h"

namespace kestrow::CarPlateCheck {

/// How the capture officer comes to an arrest: a police car like the player's pulls up behind the stopped car
/// with its lights flashing, he gets out and hurries to the driver's door, and only then takes the driver
/// out. The camera, as it slides back across the road, looks round at the car coming up and follows him to
/// the door. When the driver is put away, the car and the officer go with him, in the same cut.
class CaptureArrival final : public Component, public ILevelItem {
 public:
  // Set by the scene where it builds them.
  Handle<Figure> officer;  ///< The capture officer, who steps out of the car.
  Handle<Node> car;        ///< A police car's skin: "WheelAnimation" while it drives, "Idle" once it stands.
  Handle<Node> camera;     ///< The level's, which watches him arrive.

  /// The car comes this far along the shoulder, slowing to a stop this far behind the stopped car.
  static constexpr float kArriveFrom = 14, kArriveSeconds = 1, kGap = 0.6f;
  /// He steps out of his door, then jogs to the driver's.
  static constexpr float kStepOut = 1, kStepOutSeconds = 0.25f, kJogSpeed = 3.6f;

  void OnLevelInit() override;
  void OnLevelReset() override;

  /// The search manager's way of bringing the officer (its `bringCapturePolice`).
  void Bring(Node& seated, Vec3 driverAt, const Pose& officerAt, std::function<void()> arrived);
  bool IsBringing() const { return bringing_.IsRunning(); }
  /// Where the car stands, or will stand, behind the stopped one.
  Vec3 StopAt() const { return stopAt_; }

 private:
  Routine Arrive(Vec3 driverAt, Pose officerAt, std::function<void()> arrived);
  void OnLateUpdate() override;
  void PutAway();

  RoutineHandle bringing_;
  Handle<Node> driver_;  ///< The seated driver: when he is put away, so is all this.
  Vec3 stopAt_;
  Vec3 look_, lookGoal_;
  bool looking_ = false;
  bool following_ = false;  ///< The look follows the officer as he goes.
};

}  // namespace kestrow::CarPlateCheck
