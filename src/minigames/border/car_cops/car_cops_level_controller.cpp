/*
 * Links one case to the car found under its first child and forwards start, reset and send to it.
 */
#include "minigames/border/car_cops/car_cops_level_controller.h"

#include "minigames/border/car_cops/car_cops_car_controller.h"

namespace kestrow {

void CarCopsLevelController::OnLevelInit() {
  levelCar = GetNode().Child(0).Find<CarCops::CarCopsCarController>(Among::All);
  // The car asks this back-link for the trunk's verdict.
  levelCar->levelController = *this;
  levelCar->OnLevelInit();
}

void CarCopsLevelController::OnLevelReset() {
  if (levelCar) levelCar->OnLevelReset();
}

void CarCopsLevelController::SendCar() { levelCar->SendCarToCam(); }

}  // namespace kestrow
