#include "minigames/border/border_check/dog_rotater.h"

#include <cmath>

#include "art/people/cast.h"
#include "core/util/device/haptics.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_measures.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/common/chosen.h"
#include "minigames/common/level_hud.h"

namespace kestrow::BorderCheck {
namespace {

constexpr float kWalkSpeed = 2;
/// A walk that cannot find anything ends here, 16.42 along from the start.
constexpr float kWalkEnd = -22, kWalkEndAfterPathChange = 11;
constexpr float kCubeRise = 1;
constexpr float kStageAfter = 2;
/// At a find, the camera's step aside and up from behind the officer, and its time.
constexpr float kFindAside = 1.6f, kFindUp = 0.5f, kFindLookSeconds = 0.5f;
/// And the officer's own step aside.
constexpr float kWalkerAside = 0.55f;
/// The characters from this one on are women, whose mirror sits otherwise in the hand.
constexpr int kFirstWoman = 7;

float Yaw(Quat rotation) { return ToEuler(rotation).y; }

}  // namespace

int DogRotater::SelectedChar() const { return ChosenOfficer(kOfficerCount); }

void DogRotater::Init(SearchTool tool) {
  _firstTouch = true;
  _searchTool = tool;
  _isDogShow = tool == SearchTool::Dog;
  if (walkPath) {
    policeAnimator->GetNode().SetActive(true);
    elAynasi->SetActive(tool == SearchTool::SearchMirror);
    elFeneri->SetActive(tool == SearchTool::Flashlight);
    elRadari->SetActive(tool == SearchTool::Detector);
    policeAnimator->GetNode().Parent()->SetLocalPosition(_isDogShow ? _policeCouplePosition
                                                                    : _policeSinglePosition);
    walkPath->changed.Remove(pathListener_);
    pathListener_ = walkPath->changed.Add(*this, [this] { OnPathChanged(); });
    _pathChanged = false;
    distanceTravelled = kWalkStart;
    SetAynaPos(true);
    SetFenerPos(true);
    PlaceOnPaths();
    GetNode().SetLocalEuler({0, 180 - Yaw(walkPath->RotationAt(distanceTravelled, EndOfPath::Loop)), 0});
    const Vec3 spot = CameraSpot();
    tween::Move(*camTra, spot, kCloseUpFlight).OnComplete([this] { checkController->SetGameReady(true); });
    // Turned towards the car as seen from where the flight ends, not from the barrier where it starts, so
    // that the walk opens on the car before the first press.
    tween::RotateTo(*camTra, LookRotation(cube->Position() - spot), kCloseUpFlight);
  }
  ropeEndPoint->SetParent(*dogRopePoint, Keep::LocalPose);
  ropeEndPoint->SetLocalPosition({});
  Idle();
  ekRotateY = 180;
  glowOrb->SetActive(false);
  glowOrb->SetLocalPosition(checkController->checkStage().item.glowOrbPosition);
  unlem->GetNode().SetActive(false);
  _inMechanicReady = true;
  SetRigWeights();
  dog->SetActive(_isDogShow);
  ropeum->SetActive(_isDogShow);
}

void DogRotater::SetRigWeights() {
  const bool inOneHand = _searchTool == SearchTool::SearchMirror || _searchTool == SearchTool::Dog;
  const float look = SelectedChar() == 0 || SelectedChar() == kFirstWoman ? 0.2f : 0.4f;
  elAynasiRig->weight = inOneHand ? 1 : 0;
  fenerRig->weight = inOneHand ? 0 : 1;
  kafaRig->sources.at(0).weight = inOneHand ? look : 0;
  kafaRig->sources.at(1).weight = inOneHand ? 0 : look;
}

void DogRotater::PlaceOnPaths() {
  GetNode().SetPosition(walkPath->PointAt(distanceTravelled, EndOfPath::Loop));
  const Vec3 rise = _isDogShow ? Vec3(0) : kUp * kCubeRise;
  cube->SetPosition(innerPath->PointAt(distanceTravelled, EndOfPath::Loop) + rise);
}

Vec3 DogRotater::CameraSpot() const {
  const Vec3 look = cube->Position(), walker = GetNode().Position();
  const Vec2 away = Vec2(walker.x - look.x, walker.z - look.z) * ((r2 + 3) / 3);
  return {look.x + away.x, camTra->Position().y, look.z + away.y};
}

void DogRotater::OnPathChanged() {
  distanceTravelled = walkPath->ClosestDistance(GetNode().Position());
  _pathChanged = true;
}

void DogRotater::OnUpdate() {
  if (unlem->GetNode().IsActive()) unlem->SetAnchoredPosition(HudPointOf(*cam, dogUnlemPoint->Position()));
  if (!checkController->IsGameReady() || !_inMechanicReady) return;
  if (Pointer::WentDown() || (_firstTouch && Pointer::IsHeld())) {
    Helper::Vibrate(VibrationType::Medium);
    _isDown = true;
  }
  _firstTouch = false;
  if (Pointer::IsHeld() && _isDown) {
    WalkRight();
    distanceTravelled -= kWalkSpeed * Time::Delta();
    PlaceOnPaths();
    // Read in [0, 360), as the walk wants it.
    const float yaw = Yaw(walkPath->RotationAt(distanceTravelled, EndOfPath::Loop));
    GetNode().SetLocalEuler({0, yaw + ekRotateY, 0});
    camTra->SetPosition(CameraSpot());
    camTra->LookAt(cube->Position());
  }
  if (Pointer::WentUp()) {
    _isDown = false;
    Idle();
  }
  if (!FindTest()) return;
  _inMechanicReady = false;
  borderUI->swipeTutorial->SetActive(false);
  const bool found = carManager->IsThisCarSelected() && carManager->IsThisToolCanFind();
  if (found) return Found();
  Idle();
  carManager->SetNothingFound(carManager->IsThisCarSelected() && !carManager->IsThisToolCanFind());
}

bool DogRotater::FindTest() {
  float a = std::fmod(distanceTravelled, kWalkLoop);
  if (a < 0) a += kWalkLoop;
  if (carManager->IsThisCarSelected() && carManager->IsThisToolCanFind()) {
    const float place = checkController->checkStage().item.dogStopPoint;
    if (a >= place - kFindWindow && a <= place + kFindWindow) return true;
  } else if (distanceTravelled <= kWalkEnd ||
             (_pathChanged && distanceTravelled >= kWalkEndAfterPathChange)) {
    return true;
  }
  glowOrb->SetActive(false);
  return false;
}

void DogRotater::Found() {
  glowOrb->SetActive(true);
  Bark();
  const Vec3 orb = glowOrb->Position(), walker = GetNode().Position();
  GetNode().SetEuler({0, std::atan2(orb.x - walker.x, orb.z - walker.z) * kRadToDeg, 0});
  LookPastTheWalker(orb);
  unlem->GetNode().SetActive(true);
  LevelSkeleton::Radio(RadioFeedback::Positive);
  After(kStageAfter, [this] {
    walkPath->changed.Remove(pathListener_);
    checkController->StartStage();
    glowOrb->SetActive(false);
    GetNode().SetActive(false);
  });
}

// The officer stands between the camera and the place that he has found, and hid its glow: he steps aside
// one way along the walk and the camera the other, and up, to look past his shoulder at it.
void DogRotater::LookPastTheWalker(Vec3 orb) {
  const Vec3 eye = camTra->Position();
  Vec3 out = eye - orb;
  out.y = 0;
  if (Length(out) < 1e-3f) return;
  const Vec3 aside = Normalized(Cross(kUp, out));
  tween::Move(GetNode(), GetNode().Position() - aside * kWalkerAside, kFindLookSeconds)
      .SetEase(Ease::OutSine);
  const Vec3 to = eye + aside * kFindAside + kUp * kFindUp;
  tween::Move(*camTra, to, kFindLookSeconds).SetEase(Ease::InOutSine);
  tween::RotateTo(*camTra, LookRotation(orb - to), kFindLookSeconds).SetEase(Ease::InOutSine);
}

void DogRotater::WalkRight() {
  if (_walkingRight) return;
  SetAynaPos(true);
  SetFenerPos(true);
  _walkingRight = true;
  _walkingLeft = false;
  _isIdle = false;
  _isBark = false;
  dogAnimator->SetBool("to_right", true);
  dogAnimator->SetBool("to_left", false);
  dogAnimator->SetBool("is_moving", true);
  dogAnimator->SetBool("is_barking", false);
  if (!std::exchange(_isPoliceWalk, true)) policeAnimator->SetBool("is_walking", true);
}

void DogRotater::Idle() {
  if (_isIdle) return;
  _isIdle = true;
  _walkingRight = _walkingLeft = false;
  _isBark = false;
  for (const char* name : {"is_moving", "to_right", "to_left", "is_barking"})
    dogAnimator->SetBool(name, false);
  if (std::exchange(_isPoliceWalk, false)) policeAnimator->SetBool("is_walking", false);
}

void DogRotater::Bark() {
  if (_isBark) return;
  _isBark = true;
  _walkingRight = _walkingLeft = false;
  _isIdle = false;
  for (const char* name : {"is_moving", "to_right", "to_left"}) dogAnimator->SetBool(name, false);
  dogAnimator->SetBool("is_barking", true);
  if (std::exchange(_isPoliceWalk, false)) policeAnimator->SetBool("is_walking", false);
}

void DogRotater::SetAynaPos(bool walkingRight) {
  if (!forceRigPosses) return;
  const bool woman = SelectedChar() >= kFirstWoman;
  const ToolPose& pose =
      walkingRight ? (woman ? direction1Woman : direction1) : (woman ? direction2Woman : direction2);
  elAynasi->SetLocalPosition(pose.position);
  elAynasi->SetLocalEuler(pose.euler);
}

void DogRotater::SetFenerPos(bool walkingRight) {
  if (!forceRigPosses) return;
  const ToolPose& target = walkingRight ? fenerTargetRight : fenerTargetLeft;
  const ToolPose& hint = walkingRight ? fenerHintRight : fenerHintLeft;
  fenerRig->target->SetLocalPosition(target.position);
  fenerRig->target->SetLocalEuler(target.euler);
  fenerRig->hint->SetLocalPosition(hint.position);
  fenerRig->hint->SetLocalEuler(hint.euler);
}

void DogRotater::OnDisable() { unlem->GetNode().SetActive(false); }

}  // namespace kestrow::BorderCheck
