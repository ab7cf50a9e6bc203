#include "minigames/border/read_plate/car_plate_police_car.h"

#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "minigames/border/read_plate/car_plate_cam.h"
#include "minigames/border/read_plate/car_plate_level.h"
#include "minigames/border/read_plate/car_plate_road.h"
#include "minigames/border/read_plate/car_plate_selection.h"
#include "minigames/border/read_plate/car_plate_ui.h"
#include "minigames/border/read_plate/selectable_car.h"
#include "minigames/common/chosen.h"

namespace kestrow::CarPlateCheck {
namespace {

/// Of the dodge's ray above the road.
constexpr float kRayHeight = 0.5f;
/// A body this near its lane's middle has arrived there, and may dodge again.
constexpr float kInLane = 0.15f;

/// The world z of a body's box collider's front (+1) or back (-1) end.
float BoxEnd(Node& body, float end) {
  const auto* box = body.Find<BoxCollider>();
  if (!box) return body.Position().z;
  const Node& at = box->GetNode();
  return at.Position().z + (box->center.z + end * box->size.z * at.Scale().z / 2);
}

}  // namespace

void CarPlatePoliceCarController::OnLevelInit() {
  isActive = true;
  const int chosen = ChosenPoliceCar(std::ssize(settings.playerCars));
  for (int i = 0; i < std::ssize(settings.playerCars); ++i) settings.playerCars[i]->SetActive(i == chosen);
  if (auto* animator = settings.playerCars[chosen]->Find<Animator>()) animator->Play("WheelAnimation");
  startPosRot = PositionRotationValues(GetNode(), true);
  policeCarPosRot = PositionRotationValues(*settings.carTurnParent, true);
  SetPoliceCarP(true);
  movementSpeed = settings.minSpeed;
  isOnChase = isSelectedCar = false;
  selectedCar = {};
  selectedLane_ = 1;
  carturnLocalPos = settings.carTurnParent->LocalPosition();
  settings.speedParticle->SetActive(false);
  settings.hitParticle->SetActive(false);
}

void CarPlatePoliceCarController::OnLevelReset() {
  isActive = false;
  stopping_.Stop();
  tween::Kill(*settings.carTurnParent);
  startPosRot.ReSetTransformValues(GetNode(), true);
  policeCarPosRot.ReSetTransformValues(*settings.carTurnParent, true);
}

float CarPlatePoliceCarController::GetZPos() const { return GetNode().Position().z; }

void CarPlatePoliceCarController::SetPoliceCarP(bool shown) { settings.carTurnParent->SetActive(shown); }

void CarPlatePoliceCarController::OnUpdate() {
  if (!isActive) return;
  const float seconds = Time::Delta();
  MoveCarForward(seconds);
  CarTurn(*settings.carTurnParent, carturnLocalPos, GetSelectedPoint(selectedLane_).Position(), settings.turn,
          seconds);
}

void CarPlatePoliceCarController::MoveCarForward(float seconds) {
  if (isOnChase && selectedCar) {
    settings.carPlateCamController->OnCarChase();
    if (selectedCar->GetNode().Position().z - GetZPos() > settings.chaseDistanceOffest) {
      SetSpeed(true, true);
    } else {
      isOnChase = false;
      SetSpeed(false, true);
      settings.carPlateUIControlller->ShowCarIDData(true);
    }
  } else if (!isOnChase && !isSelectedCar) {
    Node& body = *settings.carTurnParent;
    // Once in its lane: a ray still on the car that it is leaving would send it on across the road.
    if (std::abs(body.LocalPosition().x - carturnLocalPos.x) < kInLane) {
      const Vec3 from{body.Position().x, kRayHeight, body.Position().z};
      const auto hit = Physics::Raycast(
          {from, kForward},
          {.maxDistance = settings.turnRayD, .layers = ~MaskOf(RaycastCarSelection::kIgnoredLayer)});
      Node* parent = hit ? hit->GetNode().Parent() : nullptr;
      if (parent && parent->Find<SelectableCar>()) ChangeLane();
    }
  }
  GetNode().SetPosition(GetNode().Position() + kForward * (movementSpeed * seconds));
}

void CarPlatePoliceCarController::ChangeLane() {
  selectedLane_ = selectedLane_ - 1 < 0 ? selectedLane_ + 1 : selectedLane_ - 1;
  SetTurnPosition();
}

void CarPlatePoliceCarController::SetTurnPosition() {
  SoundManager::Play(WhichSound::Woosh);
  const Vec3 lane = GetSelectedPoint(selectedLane_).LocalPosition();
  carturnLocalPos = {lane.x, lane.y, settings.carTurnParent->LocalPosition().z};
}

void CarPlatePoliceCarController::SetSpeed(bool isSpeeding, bool fromChase) {
  movementSpeed = isSpeeding ? settings.maxSpeed : settings.minSpeed;
  settings.speedParticle->SetActive(isSpeeding);
  if (!fromChase) settings.carPlateCamController->SetSpeedOffset(isSpeeding);
}

void CarPlatePoliceCarController::SendBackOfCar(SelectableCar& car) {
  selectedCar = car;
  car.OnCarSelected();
  selectedLane_ = car.SelectedID();
  SetTurnPosition();
  isOnChase = true;
  isSelectedCar = true;
}

void CarPlatePoliceCarController::SendToMiddleLane() {
  isOnChase = false;
  isSelectedCar = false;
  selectedLane_ = 1;
  SetTurnPosition();
}

void CarPlatePoliceCarController::JudgeLetGo() { settings.levelManager->Judge(!selectedCar->GetIsArrest()); }

void CarPlatePoliceCarController::JudgeStop() { settings.levelManager->Judge(selectedCar->GetIsArrest()); }

void CarPlatePoliceCarController::OnLetGOCarChase() {
  if (!selectedCar) return;
  JudgeLetGo();
  ChangeLane();
  settings.levelManager->OnCharPass();
  if (settings.levelManager->IsLevelEnd()) {
    // Counted as the car's let-go counts it, but left to drive on ahead under the panel rather than put back
    // in the reserve, where it vanished at once; the level's close puts it away.
    settings.levelManager->OnCharPass();
    return EndLevel();
  }
  // The car let go drives on ahead, still chased in its own eyes, and never comes back to the reserve.
  HideJudgement();
  SetPoliceCarP(true);
  SetSpeed(false, false);
  // Untied, or it would never dodge again and would drive through the cars ahead.
  isSelectedCar = false;
  settings.raycastCarSelection->OnCarUnSelected();
  settings.raycastCarSelection->OnCarLetGO();
}

void CarPlatePoliceCarController::OnPullOverCar() {
  if (!selectedCar) return;
  settings.carPlateCamController->OnCarPullOver();
  settings.raycastCarSelection->OnCarPullOver();
  CarPlateUIControlller& ui = *settings.carPlateUIControlller;
  ui.settings.carPlateUIShower->SetCarPlate(false, "", nullptr);
  ui.SetChaseSelections(false);
  selectedCar->OnPullOverCar();
  stopping_ = StartRoutine(SlowToAStop());
}

Routine CarPlatePoliceCarController::SlowToAStop() {
  float elapsed = 0;
  while (elapsed < kPullOverSeconds) {
    elapsed += Time::Delta();
    movementSpeed += (0 - movementSpeed) * Clamp01(elapsed / kPullOverSeconds);
    co_await NextFrame();
  }
  movementSpeed = 0;
  isSelectedCar = false;
  settings.carPlateUIControlller->SetBoostButton(false);
}

void CarPlatePoliceCarController::OnCrashCar() {
  if (!selectedCar) return;
  settings.raycastCarSelection->OnCarPullOver();
  CarPlateUIControlller& ui = *settings.carPlateUIControlller;
  ui.settings.carPlateUIShower->SetCarPlate(false, "", nullptr);
  ui.SetChaseSelections(false);
  Node& body = *settings.carTurnParent;
  // Both drive on at the cruise through the lunge, so it ends where the bumpers meet: the full chase
  // distance drove the police car half into the other one before the crash began.
  const float gap = BoxEnd(*selectedCar->settings.carTurnParent, -1) - BoxEnd(body, 1);
  const float lunge = std::clamp(gap, 0.0f, settings.chaseDistanceOffest);
  tween::MoveLocal(body, Axis::Z, body.LocalPosition().z + lunge, kLungeSeconds)
      .SetEase(Ease::InQuad)
      .OnComplete([this] {
        settings.carPlateCamController->CameraShake();
        movementSpeed = 0;
        SoundManager::Play(WhichSound::CarCrash2);
        Helper::Vibrate(VibrationType::Medium);
        if (selectedCar) selectedCar->OnCarCrash();
        settings.hitParticle->SetActive(false);
        settings.hitParticle->SetActive(true);
        isSelectedCar = false;
        settings.carPlateUIControlller->SetBoostButton(false);
      });
}

void CarPlatePoliceCarController::OnLetGOTalk() {
  if (!selectedCar) return;
  JudgeLetGo();
  LetGO();
}

void CarPlatePoliceCarController::OnTicketTalk() {
  if (!selectedCar) return;
  JudgeStop();
  LetGO();
}

void CarPlatePoliceCarController::OnArrestTalk() {
  if (!selectedCar) return;
  JudgeStop();
  selectedCar->OnTalkArrest();
  After(kArrestSeconds, [this] { LetGO(); });
}

void CarPlatePoliceCarController::LetGO() {
  isSelectedCar = false;
  // The last driver stays where he was judged, in his car or beside it, under the panel: put away at once,
  // car and all, he left the radio's word over an empty roadside. The level's close puts them away.
  if (settings.levelManager->IsLevelEnd()) return EndLevel();
  if (selectedCar) {
    selectedCar->ResetNPC();
    selectedCar->OnTalkLetGO();
  }
  HideJudgement();
  // Hidden through the talk, the body comes back from a ram's lunge unseen.
  Node& body = *settings.carTurnParent;
  tween::Kill(body);
  body.SetLocalPosition({body.LocalPosition().x, body.LocalPosition().y, policeCarPosRot.Position.z});
  SetPoliceCarP(true);
  SetSpeed(false, false);
  settings.raycastCarSelection->OnCarUnSelected();
  settings.carPlateCamController->ReturnToCar();
  settings.raycastCarSelection->OnCarLetGO();
  settings.carPlacement->SetMovementCars(true);
  SendToMiddleLane();
  selectedCar = {};
}

void CarPlatePoliceCarController::HideJudgement() {
  CarPlateUIControlller& ui = *settings.carPlateUIControlller;
  ui.settings.carPlateUIShower->SetCarPlate(false, "", nullptr);
  ui.SetChaseSelections(false);
  ui.SetTalkSelections(false);
  settings.uICarIDController->SetIdPanel(false);
  settings.uICarIDController->SetTalkPanel(false, "");
}

// What was shown of the judged car, and the beam that found it, go rather than hang over the road until the
// panel comes up; the pedal too, which hiding the answers brings back, as there is nothing left to drive to.
void CarPlatePoliceCarController::EndLevel() {
  HideJudgement();
  settings.carPlateUIControlller->SetBoostButton(false);
  settings.raycastCarSelection->OnCarPullOver();
  settings.levelManager->ShowSuccessPanel();
}

}  // namespace kestrow::CarPlateCheck
