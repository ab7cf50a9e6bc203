#pragma once

#include <vector>

#include "core/util/motion/position_rotation_values.h"
#include "engine/animation/animator.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class CarCopsLevelController;
}

namespace kestrow::CarCops {

class CarCopsBaggageItem;
class CarCopsUIManager;

/// A case's car: it drives up to the camera, its driver turns to talk, its trunk opens as the camera comes
/// round to it, and its driver steps out to be handcuffed. The trunk counts as one check once every thing in
/// it has been taken out, or at once when it is empty.
class CarCopsCarController final : public Component, public ILevelItem {
 public:
  struct Settings {
    /// The driver's body, with the states "Sitting", "Turn", "Talk" and "T-Pose@HandCuffs" and the triggers
    /// "Turn" and "Talk_Suprised".
    Handle<Animator> myCharAnimator;
    /// The car's own, with the states "Wheel_Run" and "Wheel_Idle".
    Handle<Animator> myAnimator;
    PositionRotationValues carMovementPoint;  ///< In front of the camera, in the world.
    float movementTime = 3;                   ///< Seconds of the drive up.
    Handle<CarCopsUIManager>
        carUIManager;  ///< Shows the driver's bubble, and counts and shows the trunk's check.
    PositionRotationValues charArrestPosRot;  ///< The driver's, in the world, when handcuffed.
    Handle<Node> handCuffs;                   ///< On the driver's wrists.
    Handle<Node> baggageDoorTr;               ///< The trunk's lid, hinged at its front edge.
    PositionRotationValues baggageDoorClosedPosRot, baggageDoorOpenPosRot;  ///< Local.
    std::vector<Handle<CarCopsBaggageItem>> baggageItems;                   ///< In the trunk; may be none.
  };

  static constexpr float kCardAfterArrival = 1;

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  Handle<CarCopsLevelController> levelController;

  void OnLevelInit() override;
  void OnLevelReset() override;

  void SendCarToCam();
  void SetCharToTalk();
  /// From 0, shut, to 1, open; clamped.
  void SetBaggageDoor(float openAmount);
  /// As the camera settles at the trunk.
  void OpenedBaggageDoor();
  void BaggageItemCollected(CarCopsBaggageItem& item);
  void ArrestChar();

  bool IsBaggageChecked() const { return isBaggageChecked; }
  int BaggageItemCounter() const { return baggageItemCounter; }

  /// As the car stops in front of the camera.
  Event<> arrived;
  /// As a thing taken out of the trunk lands, before it hides.
  Event<CarCopsBaggageItem&> itemLanded;

 private:
  PositionRotationValues startPoint;       ///< World.
  PositionRotationValues charStartPosRot;  ///< Local.
  Handle<Node> charParent_;                ///< Where the driver sits, which the arrest takes him from.
  int baggageItemCounter = 0;
  bool isBaggageChecked = false;
};

}  // namespace kestrow::CarCops
