#pragma once

#include <utility>

#include "core/util/motion/position_rotation_values.h"
#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class Animator;
}

namespace kestrow::CopPatrol {
class PatrolRules;
}

namespace kestrow {

/// The tow truck: called to a car, it comes from the variant's way in, stops in front of the car, takes it up
/// onto its bed and leaves by the way out with it; then the tow is recorded.
class TowTruckController final : public Component, public ILevelItem {
 public:
  /// All that the scene gives the truck, once. Times are in seconds and poses in the world; every handle is
  /// required.
  struct Settings {
    Handle<CopPatrol::PatrolRules> rules;  ///< Hears the tow once the truck has left with the car.
    Handle<Node> camera;                   ///< The street camera, which cuts to the car's front.
    Handle<Animator> myAnimator;  ///< On the truck's node: "A_TowCar", with "AnimEvent_OnStickToCar".
    Handle<Node> sphereHolder;    ///< On the bed: a car hooked on becomes its child.
    PositionRotationValues enterPoint, exitPoint;  ///< Where it waits out of sight, and where it leaves to.
    float enterSpeed = 3;         ///< Seconds of the drive to the car, whatever its name says.
    float animationWaitTime = 3;  ///< Seconds from its stop to its leaving, while it takes the car up.
    float exitSpeed = 3;          ///< Seconds of the drive away.
  };

  explicit TowTruckController(Settings given) : settings(std::move(given)) {}

  Settings settings;

  Event<> called;  ///< It sets off towards the car.
  Event<> loaded;  ///< The car is on its bed.

  void OnLevelInit() override;
  void OnLevelReset() override;

  /// The tow button: free once a day, else paid for by a rewarded ad.
  void Button_GetTruckToCar();
  void AnimEvent_OnStickToCar();
  bool IsBusy() const { return busy_; }

 private:
  void OnCanTruckTow();
  void OnTowTruckEnter();
  void Park();

  Handle<Node> lastCarTransform_;
  RoutineHandle runAfterRoutine_;
  bool busy_ = false;
  bool freeTowSpent_ = false;
};

}  // namespace kestrow
