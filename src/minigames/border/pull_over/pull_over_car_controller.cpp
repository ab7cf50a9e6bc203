/*
 * Keeps the road supplied with cars from a shuffled queue. `SetQueue` sends two, and each car that
 * finishes its pass comes back through `EnQueueCarFromQueue`, which sends the next. `isPulledOver`
 * shuts off the sending until `ResetController` clears it.
 */
#include "minigames/border/pull_over/pull_over_car_controller.h"

#include "engine/math/random.h"

namespace kestrow::PullOver {

void PullOverCarController::ResetController() {
  isPulledOver = false;
  currentPositionNo = 0;
  for (const Handle<PullOverCar>& car : pool_) {
    car->DeActivateCar();
    car->GetNode().SetActive(false);
  }
  SetQueue();
}

void PullOverCarController::SetQueue() {
  carQueue_.clear();
  Random().Shuffle(pool_);
  const int queued = std::min<int>(GetNode().ChildCount(), std::ssize(pool_));
  for (int i = 0; i < queued; ++i) carQueue_.push_back(pool_[i]);
  DeQueueCarFromQueue();
  DeQueueCarFromQueue();
}

Driver& PullOverCarController::DrawRole() {
  Driver* role = &settings.driverManager->GetRandomDriverRole();
  // Takes at most 41 draws in all; after that a role already selected is accepted, so the road
  // never waits for a new one.
  for (int redraw = 0; redraw < kRedraws && role->GetIsSelectedPreviously(); ++redraw) {
    role = &settings.driverManager->GetRandomDriverRole();
  }
  return *role;
}

void PullOverCarController::DeQueueCarFromQueue() {
  if (carQueue_.empty() || isPulledOver) return;
  Handle<PullOverCar> car = carQueue_.front();
  carQueue_.pop_front();
  if (!car && !carQueue_.empty()) {
    car = carQueue_.front();
    carQueue_.pop_front();
  }
  if (!car) return;
  car->GetNode().SetActive(true);
  Driver& role = DrawRole();
  // Lanes alternate by cars sent, not by which lane is free: if the second car finishes first, the
  // third joins the first in lane 0.
  const int lane = currentPositionNo % 2;
  // The upper speed is left out of the draw, so speeds of 40 and 60 give 40 to 59.
  const std::array<int, 2>& speeds = role.GetSpeeds();
  car->ActivateCar(settings.carStartPositions[lane], settings.carEndPositions[lane],
                   Random().Range(speeds[0], speeds[1]), role);
  ++currentPositionNo;
}

void PullOverCarController::EnQueueCarFromQueue(PullOverCar& car) {
  carQueue_.push_back(car);
  // The car is put away before the next is sent, because with an empty queue the next is this same
  // car.
  car.DeActivateCar();
  car.GetNode().SetActive(false);
  DeQueueCarFromQueue();
}

std::vector<PullOverCar*> PullOverCarController::ActiveCars() const {
  std::vector<PullOverCar*> cars;
  for (const Handle<PullOverCar>& car : pool_) {
    if (car && car->IsCarActive()) cars.push_back(car.Get());
  }
  return cars;
}

// Every car on a pass, not only the last one sent into each lane: after an overtake, a car that is in
// neither lane's field would drive on, and vanish, during the talk at the window.
void PullOverCarController::StopAllCars() {
  // Set first, or each car put away below would send another.
  isPulledOver = true;
  for (PullOverCar* car : ActiveCars()) EnQueueCarFromQueue(*car);
}

void PullOverCarController::StopActiveCars() {
  for (PullOverCar* car : ActiveCars()) car->ChangeCarStateForSpike(true);
}

void PullOverCarController::ActivateCars() {
  // Covers the whole pool, as a car put away while frozen keeps its flag.
  for (const Handle<PullOverCar>& car : pool_) {
    if (car) car->ChangeCarStateForSpike(false);
  }
}

}  // namespace kestrow::PullOver
