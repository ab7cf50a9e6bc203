/*
 * Sets the level up, opens the day's close-up and turns the outcomes into calls that end the
 * level. OnLevelInit puts the scene away and starts the queue, which calls back for cars, wheels
 * and the spent quota. StartStage comes later, for the day's hiding place. The day is picked
 * through level_, so Begin has to run before checkStage is asked.
 */
#include "minigames/border/border_check/border_check_controller.h"

#include <algorithm>
#include <stdexcept>

#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {
namespace {

constexpr float kStartFieldOfView = 60;
constexpr float kQuotaShare = 0.1f, kQuotaDelay = 2;

}  // namespace

void BorderCheckController::OnLevelInit() {
  level_.Begin();
  SetWheels(false);
  settings.dogParent->SetActive(false);
  settings.camTra->SetLocalPosition(settings.camStartPoint);
  settings.camTra->SetLocalEuler(settings.camStartRotation);
  settings.cam->fieldOfView = kStartFieldOfView;
  for (const CheckTool& tool : settings.checkTools) tool.tool->SetActive(false);
  for (const CheckStage& stage : settings.checkStages) {
    stage.stage->SetAyrilanlar();
    stage.stage->obj().SetActive(false);
  }
  for (const BorderCar& car : settings.borderCars) car.obj->SetActive(false);
  // Comes last because Init sends for the first car on any day but day 0, and by then the cars
  // must be hidden and the camera in place.
  settings.carManager->Init(checkStage(), settings.checkStages, *this);
}

void BorderCheckController::StartStage() {
  const CheckStage& day = checkStage();
  day.stage->obj().SetActive(true);
  const auto tool = std::ranges::find(settings.checkTools, day.item.toolType, &CheckTool::toolType);
  // Without a matching tool the close-up cannot be driven, so this stops before the camera is
  // handed over.
  if (tool == settings.checkTools.end()) throw std::out_of_range("no tool opens the day's hiding place");
  day.stage->SetCamTransform(day.item.camPosition, day.item.camAngle, *this, *tool);
  settings.cam->fieldOfView = day.item.fieldOfView;
}

BorderCar& BorderCheckController::GetCar(AracTipi type) {
  const auto car = std::ranges::find(settings.borderCars, type, &BorderCar::aracTipi);
  if (car == settings.borderCars.end()) throw std::out_of_range("no car of the queue has that body");
  return *car;
}

void BorderCheckController::SetCarReady(const CheckStage& stage) {
  for (const Handle<MalEvent>& piece : stage.stage->Mallar()) piece->GetNode().SetActive(false);
  stage.stage->CloseKisimim();
  stage.stage->SetAyrilanlar();
}

void BorderCheckController::SetWheels(bool on, const CheckStage& stage) {
  for (const Handle<Component>& wheel : stage.wheels) wheel->SetEnabled(on);
}

void BorderCheckController::QuotaUsedUp() {
  // Passed as a win, but with a share of its own and the counter kept; Win sets neither.
  level_.End(true, {.share = kQuotaShare, .showDelay = kQuotaDelay, .keepsCounter = true});
}

void BorderCheckController::Win(float delay) { level_.End(true, {.showDelay = delay}); }

void BorderCheckController::Lose(FailNewsTitle headline) { level_.End(false, {.headline = headline}); }

}  // namespace kestrow::BorderCheck
