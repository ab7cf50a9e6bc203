/*
 * Stages the officer and the chosen case, and passes the level's start and close on to the camera,
 * UI and case controllers. OnLevelInit picks the case and the officer and saves his poses;
 * SetPoliceWalk and SetPoliceArrest move him from there, and OnLevelClose puts him back.
 */
#include "minigames/border/car_cops/car_cops_game_manager.h"

#include "core/persistence/data_model.h"
#include "engine/tween/tweens.h"
#include "minigames/border/car_cops/car_cops_camera_manager.h"
#include "minigames/border/car_cops/car_cops_level_controller.h"
#include "minigames/border/car_cops/car_cops_ui_manager.h"

namespace kestrow::CarCops {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kWalkSeconds = 1;
/// Of the camera's approach, which the car's matches.
constexpr float kApproachSeconds = 1;

}  // namespace

void CarCopsGameManager::OnLevelInit() {
  level_.Begin();
  // The case number and currentLevel are set before the UI starts, which reads both in its own
  // OnLevelInit.
  caseCounter_ = level_.CounterValue();
  currentLevelIndex = VariantIndexOf(kCarCopsTable, std::ssize(settings.carCopsLevels));
  currentLevel = settings.carCopsLevels.at(currentLevelIndex);
  settings.carCopsCameraManager->OnLevelInit();
  settings.uiManager->OnLevelInit();
  for (const Handle<CarCopsLevelController>& each : settings.carCopsLevels) each->GetNode().SetActive(false);
  currentLevel->GetNode().SetActive(true);
  currentLevel->OnLevelInit();

  for (const auto& [id, police] : settings.polices) police->GetNode().SetActive(false);
  const auto chosen = settings.polices.find(DataModel::SelectedCharacter);
  // An unlisted id falls back to the first entry, so polices must not be empty.
  policeAnimator = chosen != settings.polices.end() ? chosen->second : settings.polices.begin()->second;
  Node& police = policeAnimator->GetNode();
  police.SetActive(true);
  policeAnimator->Play(idleID);
  policeStartPosRot = PositionRotationValues(police, true);
  policeParentStartPosRot = PositionRotationValues(*police.Parent());
}

void CarCopsGameManager::OnLevelClose() {
  settings.carCopsCameraManager->OnLevelReset();
  settings.uiManager->OnLevelReset();
  if (currentLevel) currentLevel->OnLevelReset();
  RestorePolice();
  level_.Close();
}

void CarCopsGameManager::RestorePolice() {
  // With no officer chosen yet, there is no saved pose to put back.
  if (!policeAnimator) return;
  Node& police = policeAnimator->GetNode();
  tween::Kill(police);
  policeStartPosRot.ReSetTransformValues(police, true);
  policeParentStartPosRot.ReSetTransformValues(*police.Parent());
}

void CarCopsGameManager::SetPoliceWalk() {
  Node& police = policeAnimator->GetNode();
  policeAnimator->CrossFade(walkID, 0.2f);
  tween::Rotate(police, {0, 0, 0}, kTurnSeconds);
  // The turn takes 0.5 s of the 1 s walk, so he faces straight ahead for its second half.
  tween::Move(police, Axis::Z, kPoliceStopZ, kWalkSeconds).SetEase(Ease::Linear).OnComplete([this] {
    policeAnimator->CrossFade(idleID, 0.3f);
  });
  // Called at once, not from the walk's completion, so the approach is asked for while he still
  // walks.
  settings.carCopsCameraManager->SetCameraToStartPoint(kApproachSeconds, *currentLevel);
}

void CarCopsGameManager::SetPoliceArrest() {
  Node& police = policeAnimator->GetNode();
  tween::Kill(police);
  // His local pose returns to the start, since the arrest places his parent; what the walk had
  // added would shift him from that spot.
  policeStartPosRot.ReSetTransformValues(police, true);
  settings.policeArrestPosRot.ReSetTransformValues(*police.Parent());
  policeAnimator->Play(arrestID);
  if (Node* cuffs = police.FindNamed("Handcuffs", Among::All)) cuffs->SetActive(true);
}

}  // namespace kestrow::CarCops
