#pragma once

#include <utility>
#include <vector>

#include "core/util/motion/position_rotation_values.h"
#include "engine/tween/tween.h"
#include "minigames/border/street_patrol/cars/car_records.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow {
class Animator;
class CarUIIDCard;
class Collider;
class MeshRenderer;
class Vehicle;
}  // namespace kestrow

namespace kestrow::CarTicket {

/// A parked car of the car ticket, as the finder finds it: its card, its driver if it has one, and where the
/// camera and the tow truck stop for it. It is guilty when it must be towed.
class CarDefinition final : public CopPatrol::NpcControllerBase {
 public:
  /// All that the scene gives a car, once, as it makes it. Poses are in the world, angles Euler degrees and
  /// times seconds. The animators are optional; the rest is required.
  struct Settings {
    CopPatrol::NpcControllerBase::Check check;  ///< A car is never a runner, wanted or caught in the act.
    Handle<CarUIIDCard> card;                   ///< The screen's registration card, which shows this car's.
    Handle<Vehicle> vehicle;                    ///< On a child of this node.
    Handle<Collider> mCollider;                 ///< What the finder finds; on this node.
    Handle<Animator> carShakeAnimator;          ///< "Shake" while the car waits, "Idle" once found.
    Handle<Animator> carCharAnimator;    ///< The driver: "Sitting", "A_L_Silent", "A_Suprised", and the
                                         ///< triggers "Turn", "Talk_Suprised", "Talk_Laugh", "Money_given".
    Handle<Node> carExitPoint;           ///< Where a driver who bribes drives off to.
    Handle<Node> videoBadge;             ///< Shared by every car whose check costs a video,
    Handle<Node> camTransformCarTicket;  ///< which turns towards this camera.
    float videoIconUpAmount = 0;         ///< Over the car's node, in the town's units.
    float camMovementTime = 1;           ///< Of the camera's flight to the car and back, in seconds.
    Vec3 camFrontPoint, camFrontRot;     ///< The camera at a car left alone, and for the tow.
    PositionRotationHolder towTruckPosRot;  ///< Where the tow truck stops.
    bool isCarTow = false;                  ///< Guilty: it must be towed.
    /// Its card: the photo, the plate and which lines are red. The lines' words come as each play starts.
    CarIDCardData carCardData;
  };

  explicit CarDefinition(Settings given) : settings(std::move(given)), carCardData_(settings.carCardData) {}

  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;
  bool IsCriminal() const override { return settings.isCarTow; }
  const Check& check() const override { return settings.check; }
  bool isCar() const override { return true; }
  bool IsContainChar() const { return static_cast<bool>(settings.carCharAnimator); }

  void SetOutline(bool shown) override;
  /// The driver, if any, shows and turns to the window as the finder's bar fills.
  void TurnChar();
  /// The camera flies to the driver's window, or to the front of a car left alone, and the card is filled;
  /// the flight's tween is answered, and the card opens when the screen is offered the verdict.
  Tween MoveCamToCarPosition(Node& cam);
  /// The camera cuts to the front of the car for the tow.
  void OnTowCarCamera(Node& cam);
  void SetToIdle() override;
  /// A driver whose bribe is taken drives off.
  void MoveOutsideOfView();
  void SetCarInfos(const CarInfoData& data);
  /// The card as the settings gave it, with the words of the play's language.
  const CarIDCardData& carCardData() const { return carCardData_; }

 private:
  Node* startParent_ = nullptr;
  PositionRotationValues startPosRot_;
  CarIDCardData carCardData_;
};

}  // namespace kestrow::CarTicket
