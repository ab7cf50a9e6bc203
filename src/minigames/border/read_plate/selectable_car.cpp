/*
 * Takes a traffic car through its round: waiting in reserve, driving in a lane, being stopped,
 * standing at the talk and going back. OnLevelInit draws a lane and hands the car to the
 * placement, SendCar_2 puts it on the road, and OnUpdate keeps it there until it falls too far
 * behind. A pull-over and a crash both tween the body and meet in OnChaseMovementEnded, which
 * opens the talk. The driver moves the root only while isActive is set, so that flag is cleared
 * before a tween takes over the body.
 */
#include "minigames/border/read_plate/selectable_car.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "minigames/border/read_plate/car_plate_cam.h"
#include "minigames/border/read_plate/car_plate_level.h"
#include "minigames/border/read_plate/car_plate_npc.h"
#include "minigames/border/read_plate/car_plate_police_car.h"
#include "minigames/border/read_plate/car_plate_road.h"
#include "minigames/border/read_plate/car_plate_ui.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::CarPlateCheck {
namespace {

/// A rammed car is shoved off to the left and spun round.
constexpr Vec3 kCrashShove{-3.5f, 0, 6};
constexpr Vec3 kCrashEuler{0, -175, 0};

}  // namespace

void SelectableCar::OnLevelInit() {
  isActive = isOnChase = false;
  isOnReserve = true;
  Node& root = GetNode();
  // Taken once, so that a later init can't mistake a moved car's place for its start.
  if (!posed_) {
    startPosRot = PositionRotationValues(root, true);
    settings.driver->SetMayDrive([self = Handle(this)] { return self && self->isActive; });
    posed_ = true;
  }
  movementSpeed = settings.minSpeed;
  currentKeepDistance = settings.keepDistance;
  settings.driver->SetSpeed(movementSpeed);
  settings.driver->Go();
  Node& body = *settings.carTurnParent;
  carturnLocalPos = body.LocalPosition();
  SetOutline(false);
  // Drawn anew at each init, so a recycled car may come back in another lane. SetTurnPosition
  // below needs it.
  selectedID = Random().Range(0, static_cast<int>(std::ssize(settings.roadPoints)));
  if (auto* collider = body.Find<Collider>()) collider->SetEnabled(true);
  SetTurnPosition();
  settings.smokeParticleP->SetActive(false);
  ShowPlate(settings.ownPlate);
  settings.carPlacement->Reserve(*this);
}

void SelectableCar::OnLevelReset() {
  // Comes before the pose is restored, as a tween still running would go on moving the body away
  // from it.
  StopRoutines();
  isOnChase = false;
  isOnReserve = true;
  isActive = false;
  Node& body = *settings.carTurnParent;
  if (auto* collider = body.Find<Collider>()) collider->SetEnabled(true);
  SetOutline(false);
  startPosRot.ReSetTransformValues(GetNode(), true);
  body.SetLocalPosition(carturnLocalPos);
  body.SetLocalRotation(Quat(1, 0, 0, 0));
  settings.smokeParticleP->SetActive(false);
  if (settings.vehicle) settings.vehicle->SetWindowOpen(0);
}

void SelectableCar::StopRoutines() {
  pullOverRoutine.Stop();
  crashRoutine.Stop();
  tween::Kill(*settings.carTurnParent);
}

// The order matters: the reset puts the car back at its start, and the init then reads the body's
// position from there and returns the car to the reserve.
void SelectableCar::Recycle() {
  OnLevelReset();
  OnLevelInit();
}

void SelectableCar::SetTurnPosition() {
  const Vec3 lane = settings.roadPoints.at(selectedID)->LocalPosition();
  // Only the lane's x and y are taken; the body keeps its own z.
  carturnLocalPos = {lane.x, lane.y, settings.carTurnParent->LocalPosition().z};
}

// Puts the car `d` ahead of the police car's point in the same lane: with that point at z 100 and
// a `d` of 30, the root goes to z 130.
void SelectableCar::SendCar_2(float d) {
  Node& body = *settings.carTurnParent;
  const Vec3 lane = settings.roadPoints.at(selectedID)->Position();
  body.SetPosition({lane.x, body.Position().y, body.Position().z});
  // The slide's target follows the new x, or CarTurn would pull the body back towards the old one.
  carturnLocalPos.x = body.LocalPosition().x;
  isOnReserve = false;
  Node& root = GetNode();
  const float policeLaneZ = settings.playerRef->GetSelectedPoint(selectedID).Position().z;
  root.SetPosition({root.Position().x, root.Position().y, policeLaneZ + d});
  // Set last, since it lets the driver move the car and OnUpdate judge its distance.
  isActive = true;
}

void SelectableCar::OnUpdate() {
  if (!isActive) return;
  // A chased car holds its minimum speed and is never recycled for falling behind. For the others,
  // with a limit of -8, a car at z 92 goes back once the police car is at z 100.
  if (isOnChase) {
    movementSpeed = settings.minSpeed;
  } else if (GetNode().Position().z - settings.playerRef->GetZPos() <= settings.maxUnReserveDist) {
    return Recycle();
  }
  // The driver moves the root along +z at the speed, while the car is active.
  settings.driver->SetSpeed(movementSpeed);
  Node& body = *settings.carTurnParent;
  CarTurn(body, carturnLocalPos, settings.roadPoints.at(selectedID)->Position(), settings.turn,
          Time::Delta());
}

void SelectableCar::SetOutline(bool on) {
  for (const Handle<MeshRenderer>& mesh : settings.outlines) {
    if (mesh) mesh->outline.shown = on;
  }
}

void SelectableCar::ShowPlate(const std::string& plate) {
  for (const Handle<Label>& label : settings.plates) {
    if (label) label->SetText(plate);
  }
}

void SelectableCar::OnCarSelected() {
  // The collider stays off until the next reset or init turns it on.
  if (auto* collider = settings.carTurnParent->Find<Collider>()) collider->SetEnabled(false);
}

void SelectableCar::OnPullOverCar() {
  // Stops the driver and the lane turn, which would otherwise work against the tween. Lane 0 pulls
  // over to the negative side and the other lanes to the positive one, with the yaw mirrored.
  isActive = false;
  if (selectedID == 0) return MoveCarToPullPos(-kRoadsideX, -kRoadsideYaw);
  MoveCarToPullPos(kRoadsideX, kRoadsideYaw);
}

void SelectableCar::MoveCarToPullPos(float sideX, float yaw) {
  Node& body = *settings.carTurnParent;
  const Vec3 at = body.Position();
  tween::Rotate(body, {0, yaw, 0}, CarPlatePoliceCarController::kPullOverSeconds);
  // Here pulloverSpeed is a distance along z, covered within kPullOverSeconds.
  tween::Move(body, {sideX, at.y, at.z + settings.pulloverSpeed},
              CarPlatePoliceCarController::kPullOverSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([this] { OnChaseMovementEnded(); });
}

void SelectableCar::OnCarCrash() {
  isActive = false;
  settings.smokeParticleP->SetActive(true);
  SoundManager::PlayRandom(WhichSound::CarStop);
  Node& body = *settings.carTurnParent;
  tween::Rotate(body, kCrashEuler, kCrashSeconds);
  // The shove counts from where the car is: a body at x 0, z 20 ends at x -3.5, z 26.
  tween::Move(body, body.Position() + kCrashShove, kCrashSeconds).SetEase(Ease::OutQuad).OnComplete([this] {
    settings.smokeParticleP->SetActive(false);
    OnChaseMovementEnded();
  });
}

void SelectableCar::OnChaseMovementEnded() {
  // Tweens are stopped before the body is set on the talk spot, so none can move it off again.
  StopRoutines();
  SetOutline(false);
  Node& body = *settings.carTurnParent;
  body.SetLocalPosition(kTalkSpot);
  body.SetLocalRotation(Quat(1, 0, 0, 0));
  selectedNPCRef = Handle<CarPlateSelectableNpc>(settings.levelManager->GetLevelNPC());
  settings.uICarIDRef->SetTalkPanel(true, myRetainData.npcTalk);
  if (settings.vehicle) settings.vehicle->SetWindowOpen(1);
  // Without a driver the seating is skipped, but the camera, the buttons and the pass below still
  // follow.
  if (CarPlateSelectableNpc* npc = selectedNPCRef.Get()) {
    Node& seated = npc->GetNode();
    seated.SetParent(*settings.npcPlacerPos, Keep::LocalPose);
    seated.SetLocalPosition({});
    seated.SetLocalRotation(Quat(1, 0, 0, 0));
    npc->OnNPCSelected();
    npc->SetRigLayer(true);
  }
  settings.carPlacement->SetMovementCars(false);
  settings.playerRef->SetPoliceCarP(false);
  settings.camRef->GetCameraToCar(*settings.npcPlacerPos);
  settings.uIControlller->SetTalkSelections(true);
  settings.levelManager->OnCharPass();
}

void SelectableCar::OnChaseLetGO() {
  // This driver never reaches the talk, so his pass is counted here. The talk's verdicts don't
  // count it, as OnChaseMovementEnded already has.
  settings.levelManager->OnCharPass();
  Recycle();
}

void SelectableCar::OnTalkLetGO() { Recycle(); }

void SelectableCar::ONTalkTicket() { Recycle(); }

// Unlike the other two verdicts, an arrest doesn't recycle the car, which stays in place for the
// handcuffs.
void SelectableCar::OnTalkArrest() {
  settings.uICarIDRef->SetIdPanel(false);
  settings.uICarIDRef->SetTalkPanel(false, "");
  settings.camRef->OnNpcHandCuffs();
  if (CarPlateSelectableNpc* npc = selectedNPCRef.Get()) {
    npc->PlayArrest();
    if (npc->settings.wantedPersonID) LevelSkeleton::Captured(*npc->settings.wantedPersonID);
  }
}

void SelectableCar::ResetNPC() {
  if (CarPlateSelectableNpc* npc = selectedNPCRef.Get()) npc->OnLevelReset();
  // Cleared so that a second call does nothing; Recycle leaves this handle alone.
  selectedNPCRef = {};
}

}  // namespace kestrow::CarPlateCheck
