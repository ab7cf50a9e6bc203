/*
 * Drives the fleeing car straight ahead in each physics step. A reset shows one model and restores
 * place and pace; ropes and smoke look that choice up afresh, so the index must not change during
 * a chase. Capture makes the speed fall to nothing, while the finish trigger reports a loss to the
 * game manager.
 */
#include "minigames/action/car_rush/ai_car.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "minigames/common/chosen.h"

namespace kestrow::RushLevel2 {
namespace {

constexpr float kTopSpeed = 100;

}  // namespace

int AiCar::ChosenModel() const {
  return EntryOrFirst(DataModel::ChaseCarIndex, std::ssize(settings.carDatas));
}

void AiCar::Reseting() {
  Node& car = GetNode();
  // Kept from the first reset only, since later ones find the car down the road.
  if (!startPos_) startPos_ = car.Position();
  const int chosen = ChosenModel();
  for (int i = 0; i < std::ssize(settings.carDatas); ++i) {
    settings.carDatas[i].carModel->SetActive(i == chosen);
    for (const Handle<Node>& smoke : settings.carDatas[i].smokeParticles) smoke->SetActive(false);
  }
  car.SetPosition(*startPos_);
  chaseEnded_ = false;
  moveSpeed_ = settings.gameManager->settings.aiSpeed;
  settings.chaseUI->SetActive(true);
}

Node& AiCar::GetCarRopes(int index) const { return *settings.carDatas.at(ChosenModel()).ropePos.at(index); }

void AiCar::ChaseEnded() {
  chaseEnded_ = true;
  settings.chaseUI->SetActive(false);
  for (const Handle<Node>& smoke : settings.carDatas.at(ChosenModel()).smokeParticles) smoke->SetActive(true);
}

void AiCar::OnPhysicsStep() {
  const float step = Time::Delta();
  // The lower bound keeps it from reversing: from 20, at a deceleration of 10, it stands after two
  // seconds.
  if (chaseEnded_) moveSpeed_ = std::clamp(moveSpeed_ - step * settings.deaccelerationSpeed, 0.0f, kTopSpeed);
  // Also after a win or a loss: caught, it coasts to a halt; lost, it drives on over the line.
  if (settings.gameManager->IsThatState(RushLevelEnum::Wait)) return;
  Node& car = GetNode();
  car.SetPosition(car.Position() + car.Forward() * moveSpeed_ * step);
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kFinish)) return;
  gameManager->GameFinished(false);
  Log::Info("Game Ended Cuz Finished");
}

}  // namespace kestrow::RushLevel2
