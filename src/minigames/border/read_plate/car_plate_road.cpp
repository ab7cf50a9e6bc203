/*
 * Keeps road and traffic coming ahead of the police car. The road half shuffles its tiles, lays
 * the first five and adds one for each trigger that the player's hull enters. The traffic half
 * runs a timer of random length and, each time it ends, sends out all the cars waiting in the
 * reserve.
 */
#include "minigames/border/read_plate/car_plate_road.h"

#include "engine/frame/time.h"
#include "engine/math/random.h"
#include "minigames/border/read_plate/selectable_car.h"

namespace kestrow::CarPlateCheck {

// ---- The road.

void RoadPlacementSystemManager::OnLevelInit() {
  RoadTiles& road = *roadHolder;
  road.GetNode().SetActive(true);
  RoadTilesSettings& tiles = road.settings;
  Random().Shuffle(tiles.tiles);
  // Those not laid yet wait where they will be laid, so that no trigger of theirs lies under another's.
  for (int i = 0; i < std::ssize(tiles.tiles); ++i)
    tiles.tiles[i]->SetLocalPosition({0, 0, tiles.start + tiles.length * i});
  tiles.laidAtReset = kLaidAtStart;
  road.Reseting();
}

void RoadPlacementSystemManager::OnPlacedRoads() {
  if (roadHolder) roadHolder->LayNext();
}

void RoadCollisionRePlacement::OnTriggerEnter(Collider& other) {
  if (other.GetNode().tag == "Player" && manager) manager->OnPlacedRoads();
}

// ---- The traffic.

void CarPlacementSystemManager::OnLevelInit() {
  std::vector<Handle<SelectableCar>> cars = settings.selectableCars;
  Random().Shuffle(cars);
  // Emptied before the cars' own start, so that a car handed in through Reserve during it is still
  // there for SendCar below.
  reserve_ = {};
  for (const Handle<SelectableCar>& car : cars) car->OnLevelInit();
  currentForwardStepCount = settings.carStartForwardStep;
  SendCar();
  timeCounter = 0;
  selectedTime = Random().Range(settings.randomTimerMin, settings.randomTimerMax);
  isActive = true;
}

void CarPlacementSystemManager::OnLevelReset() {
  isActive = false;
  for (const Handle<SelectableCar>& car : settings.selectableCars) car->OnLevelReset();
}

void CarPlacementSystemManager::OnUpdate() {
  if (!isActive) return;
  timeCounter += Time::Delta();
  if (timeCounter < selectedTime) return;
  timeCounter = 0;
  selectedTime = Random().Range(settings.randomTimerMin, settings.randomTimerMax);
  SendCar();
}

void CarPlacementSystemManager::SendCar() {
  // The step carries over between calls: with the default settings the first car goes out at 26,
  // the second at 40 to 48, the third at 54 to 70.
  while (SelectableCar* car = reserve_.Take()) {
    car->SendCar_2(currentForwardStepCount);
    currentForwardStepCount += Random().Range(settings.carStepAmountMin, settings.carStepAmountMax);
  }
}

void CarPlacementSystemManager::SetMovementCars(bool on) {
  // The timer keeps its count, so a wait cut short goes on from there.
  isActive = on;
  for (const Handle<SelectableCar>& car : settings.selectableCars) car->SetActive(on);
}

}  // namespace kestrow::CarPlateCheck
