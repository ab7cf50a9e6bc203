#include "minigames/border/read_plate/car_plate_road.h"

#include "core/persistence/data_model.h"
#include "engine/frame/time.h"
#include "engine/math/random.h"
#include "minigames/border/read_plate/plate_table.h"
#include "minigames/border/read_plate/selectable_car.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::CarPlateCheck {

// ---- The road.

void RoadPlacementSystemManager::OnLevelInit() {
  for (const Handle<RoadTiles>& set : roadHolders) set->GetNode().SetActive(false);
  road_ = roadHolders.at(VariantIndexOf(kReadPlateTable, std::ssize(roadHolders)));
  road_->GetNode().SetActive(true);
  RoadTilesSettings& tiles = road_->settings;
  Random().Shuffle(tiles.tiles);
  // Those not laid yet wait where they will be laid, so that no trigger of theirs lies under another's.
  for (int i = 0; i < std::ssize(tiles.tiles); ++i)
    tiles.tiles[i]->SetLocalPosition({0, 0, tiles.start + tiles.length * i});
  tiles.laidAtReset = kLaidAtStart;
  road_->Reseting();
}

void RoadPlacementSystemManager::OnPlacedRoads() {
  if (road_) road_->LayNext();
}

void RoadCollisionRePlacement::OnTriggerEnter(Collider& other) {
  if (other.GetNode().tag == "Player" && manager) manager->OnPlacedRoads();
}

// ---- The traffic.

void CarPlacementSystemManager::OnLevelInit() {
  std::vector<Handle<SelectableCar>> cars = settings.selectableCars;
  Random().Shuffle(cars);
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
  while (SelectableCar* car = reserve_.Take()) {
    car->SendCar_2(currentForwardStepCount);
    currentForwardStepCount += Random().Range(settings.carStepAmountMin, settings.carStepAmountMax);
  }
}

void CarPlacementSystemManager::SetMovementCars(bool on) {
  isActive = on;
  for (const Handle<SelectableCar>& car : settings.selectableCars) car->SetActive(on);
}

}  // namespace kestrow::CarPlateCheck
