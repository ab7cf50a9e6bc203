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

int AiCar::ChosenModel() const { return EntryOrFirst(DataModel::ChaseCarIndex, std::ssize(carDatas)); }

void AiCar::Reseting() {
  Node& car = GetNode();
  if (!startPos_) startPos_ = car.Position();
  const int chosen = ChosenModel();
  for (int i = 0; i < std::ssize(carDatas); ++i) {
    carDatas[i].carModel->SetActive(i == chosen);
    for (const Handle<Node>& smoke : carDatas[i].smokeParticles) smoke->SetActive(false);
  }
  car.SetPosition(*startPos_);
  chaseEnded = false;
  moveSpeed = gameManager->settings.aiSpeed;
  chaseUI->SetActive(true);
}

Node& AiCar::GetCarRopes(int index) const { return *carDatas.at(ChosenModel()).ropePos.at(index); }

void AiCar::ChaseEnded() {
  chaseUI->SetActive(false);
  for (const Handle<Node>& smoke : carDatas.at(ChosenModel()).smokeParticles) smoke->SetActive(true);
}

void AiCar::OnPhysicsStep() {
  const float step = Time::Delta();
  if (chaseEnded) moveSpeed = std::clamp(moveSpeed - step * deaccelerationSpeed, 0.0f, kTopSpeed);
  // Also after a win or a loss: caught, it coasts to a halt; lost, it drives on over the line.
  if (gameManager->IsThatState(RushLevelEnum::Wait)) return;
  Node& car = GetNode();
  car.SetPosition(car.Position() + car.Forward() * moveSpeed * step);
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kFinish)) return;
  gameManager->GameFinished(false);
  Log::Info("Game Ended Cuz Finished");
}

}  // namespace kestrow::RushLevel2
