#include "minigames/border/street_patrol/cars/tow_truck_controller.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/common/arrest/tool_offer.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow {
namespace {

constexpr RewardedTool kTowOffer{DailyReward::RewardType::TowCar, report::AdReason::GetCarTow};

CarTicket::CarDefinition& SelectedCar(const CopPatrol::PatrolRules& rules) {
  return dynamic_cast<CarTicket::CarDefinition&>(*rules.Suspect());
}

}  // namespace

void TowTruckController::OnLevelInit() {
  settings.myAnimator->On("AnimEvent_OnStickToCar", *this, [this] { AnimEvent_OnStickToCar(); });
  Park();
}

void TowTruckController::OnLevelReset() {
  tween::Kill(GetNode());
  runAfterRoutine_.Stop();
  busy_ = false;
}

/// Out of sight until it is called.
void TowTruckController::Park() {
  settings.enterPoint.ReSetTransformValues(GetNode());
  GetNode().SetActive(false);
}

void TowTruckController::Button_GetTruckToCar() {
  CopPatrol::PatrolRules& rules = *settings.rules;
  if (rules.CurrentStep() != CopPatrol::PatrolRules::Step::Deciding) return;
  rules.TowPressed();
  // Today's free tow is spent by the offer itself, which tells of it; the tow must not tell of it again.
  freeTowSpent_ = LevelSkeleton::GetButtonState(DailyReward::RewardType::TowCar);
  // An ad that is not watched to its end leaves the car as it was, with its panel open again.
  const auto towed = std::make_shared<bool>(false);
  OfferRewardedTool(kTowOffer,
                    [self = Handle(this), towed] {
                      *towed = true;
                      if (self) self->OnCanTruckTow();
                    },
                    {.afterAd = [rules = settings.rules, towed] {
                      if (!*towed && rules) rules->TowRefused();
                    }});
}

// The free tow of the day goes with any tow, paid or not.
void TowTruckController::OnCanTruckTow() {
  CopPatrol::PatrolRules& rules = *settings.rules;
  if (rules.CurrentStep() != CopPatrol::PatrolRules::Step::Towing) return;
  CarTicket::CarDefinition& car = SelectedCar(rules);
  car.OnTowCarCamera(*settings.camera);
  car.SetOutline(false);
  rules.OnCanTruckTow();
  if (!std::exchange(freeTowSpent_, false))
    LevelSkeleton::SetButtonState(DailyReward::RewardType::TowCar, false);

  busy_ = true;
  Node& truck = GetNode();
  tween::Kill(truck);
  settings.enterPoint.ReSetTransformValues(truck);
  truck.SetActive(true);
  called.Fire();
  const PositionRotationHolder& stop = car.settings.towTruckPosRot;
  // It keeps to the free lane and pulls in only at the last, in front of the car.
  tween::Move(truck, Axis::Z, stop.position.z, settings.enterSpeed).SetEase(Ease::OutSine);
  tween::Move(truck, Axis::X, stop.position.x, settings.enterSpeed).SetEase(Ease::InQuart);
  tween::Rotate(truck, stop.rotation, settings.enterSpeed).OnComplete([this] { OnTowTruckEnter(); });
}

void TowTruckController::OnTowTruckEnter() {
  settings.myAnimator->Play("A_TowCar");
  runAfterRoutine_.Stop();
  runAfterRoutine_ = After(settings.animationWaitTime, [this] {
    Node& truck = GetNode();
    const Vec3 exit = settings.exitPoint.Position;
    tween::Move(truck, Axis::Z, exit.z, settings.exitSpeed).SetEase(Ease::InSine);
    tween::Move(truck, Axis::X, exit.x, settings.exitSpeed).SetEase(Ease::OutCubic);
    tween::Rotate(truck, settings.exitPoint.Rotation, settings.exitSpeed).OnComplete([this] {
      if (lastCarTransform_) lastCarTransform_->SetActive(false);
      busy_ = false;
      settings.rules->OnCarTowed();
    });
  });
}

void TowTruckController::AnimEvent_OnStickToCar() {
  const Handle<CopPatrol::NpcControllerBase> car = settings.rules->Suspect();
  if (!car) return;
  lastCarTransform_ = car->GetNode();
  lastCarTransform_->SetParent(*settings.sphereHolder);
  loaded.Fire();
}

}  // namespace kestrow
