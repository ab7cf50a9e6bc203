/*
 * Runs one case's car through its scene, from the start pose to the driver's arrest. OnLevelInit
 * records the poses that OnLevelReset later puts back, so it must run first. SendCarToCam then
 * drives up, and the end of the drive starts the talk, fires the arrival event and, after a pause,
 * brings out the card. The trunk works apart from that: the lid follows a fraction, and the items
 * taken out are counted until the trunk is reported to the UI manager as one finished check.
 */
#include "minigames/border/car_cops/car_cops_car_controller.h"

#include "core/persistence/data_model.h"
#include "engine/tween/tweens.h"
#include "minigames/border/car_cops/car_cops_baggage_item.h"
#include "minigames/border/car_cops/car_cops_level_controller.h"
#include "minigames/border/car_cops/car_cops_ui_manager.h"

namespace kestrow::CarCops {

void CarCopsCarController::OnLevelInit() {
  Node& car = GetNode();
  Node& driver = settings.myCharAnimator->GetNode();
  startPoint = PositionRotationValues(car);
  // Kept from the first start alone, so that a later one can't mistake the parent the arrest gave
  // him for his seat.
  if (!charParent_) charParent_ = *driver.Parent();
  charStartPosRot = PositionRotationValues(driver, true);
  Animator& animator = settings.myAnimator ? *settings.myAnimator : car.Require<Animator>();
  animator.Play("Wheel_Run");
  settings.baggageDoorClosedPosRot.ReSetTransformValues(*settings.baggageDoorTr, true);
  for (const Handle<CarCopsBaggageItem>& item : settings.baggageItems) {
    item->OnLevelInit();
    item->carController = *this;
  }
  isBaggageChecked = false;
  settings.handCuffs->SetActive(false);
  baggageItemCounter = 0;
}

void CarCopsCarController::OnLevelReset() {
  Node& car = GetNode();
  tween::Kill(car);
  startPoint.ReSetTransformValues(car);
  Node& driver = settings.myCharAnimator->GetNode();
  // The parent comes back first, because the pose restored next is local to it.
  if (charParent_ && driver.Parent() != charParent_.Get()) driver.SetParent(*charParent_, Keep::LocalPose);
  charStartPosRot.ReSetTransformValues(driver, true);
  settings.myCharAnimator->Play("Sitting");
  for (const Handle<CarCopsBaggageItem>& item : settings.baggageItems) item->OnLevelReset();
}

void CarCopsCarController::SendCarToCam() {
  Node& car = GetNode();
  const PositionRotationValues& stop = settings.carMovementPoint;
  // Turn and move both last movementTime, and the end of the move alone sets off what follows.
  tween::Rotate(car, stop.Rotation, settings.movementTime).SetEase(Ease::OutSine);
  tween::Move(car, stop.Position, settings.movementTime).SetEase(Ease::OutQuad).OnComplete([this] {
    SetCharToTalk();
    arrived.Fire();
    After(kCardAfterArrival, [this] {
      CarCopsUIManager& ui = *settings.carUIManager;
      // In the tutorial the slider stays away here; ButtonCheckProfilePhoto brings it out.
      if (!ui.IsTutorialChecked()) ui.SetSliderObject(true);
      ui.SetIdCardObject(true);
    });
  });
}

void CarCopsCarController::SetCharToTalk() {
  Animator& car = settings.myAnimator ? *settings.myAnimator : GetNode().Require<Animator>();
  car.Play("Wheel_Idle");
  settings.myCharAnimator->SetTrigger("Turn");
  settings.myCharAnimator->SetTrigger("Talk_Suprised");
  settings.carUIManager->SetTalkText(true);
}

void CarCopsCarController::SetBaggageDoor(float openAmount) {
  const float open = Clamp01(openAmount);
  PositionRotationValues::Lerp(settings.baggageDoorClosedPosRot, settings.baggageDoorOpenPosRot, open)
      .ReSetTransformValues(*settings.baggageDoorTr, true);
}

void CarCopsCarController::OpenedBaggageDoor() {
  for (const Handle<CarCopsBaggageItem>& item : settings.baggageItems) item->OnOpenBaggage();
  // No item can report from an empty trunk, so opening it is the check; the flag keeps a second
  // opening from counting again.
  if (settings.baggageItems.empty() && !isBaggageChecked) {
    isBaggageChecked = true;
    CarCopsUIManager& ui = *settings.carUIManager;
    ui.SetCheckAmount(ui.CheckAmount() + 1);
    ui.SetBaggageCheck(false);
  }
}

void CarCopsCarController::BaggageItemCollected(CarCopsBaggageItem& item) {
  itemLanded.Fire(item);
  ++baggageItemCounter;
  // With three items, the first two calls return at counts 1 and 2, and the third closes the
  // check.
  if (baggageItemCounter != std::ssize(settings.baggageItems)) return;
  for (const Handle<CarCopsBaggageItem>& each : settings.baggageItems) each->OnLevelReset();
  isBaggageChecked = true;
  CarCopsUIManager& ui = *settings.carUIManager;
  ui.SetCheckAmount(ui.CheckAmount() + 1);
  ui.SetBaggageCheck(levelController->GetBaggageWarning());
}

// Out of the car, he stands at his pose in the world at his full height: the seat is scaled to the cabin.
void CarCopsCarController::ArrestChar() {
  Node& driver = settings.myCharAnimator->GetNode();
  driver.SetParent(*GetNode().Parent(), Keep::WorldPose);
  driver.SetLocalScale(Vec3(1));
  settings.charArrestPosRot.ReSetTransformValues(driver);
  settings.myCharAnimator->Play("T-Pose@HandCuffs");
  settings.handCuffs->SetActive(true);
}

}  // namespace kestrow::CarCops
