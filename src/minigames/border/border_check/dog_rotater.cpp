/*
 * Walks the officer round the car while the player holds, and decides how the search ends. Init
 * poses the tools, sets the walker on the path and flies the camera in; the flight's end sets the
 * game ready, which OnUpdate waits for. The walker, the look target, the camera and FindTest all
 * follow from distanceTravelled, which falls as the walk goes on. An end clears _inMechanicReady,
 * then either Found starts the close-up after a delay or carManager is told that nothing was
 * found.
 */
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
  if (settings.walkPath) {
    settings.policeAnimator->GetNode().SetActive(true);
    settings.elAynasi->SetActive(tool == SearchTool::SearchMirror);
    settings.elFeneri->SetActive(tool == SearchTool::Flashlight);
    settings.elRadari->SetActive(tool == SearchTool::Detector);
    settings.policeAnimator->GetNode().Parent()->SetLocalPosition(
        _isDogShow ? settings._policeCouplePosition : settings._policeSinglePosition);
    // Dropped before it is added again, so that a second Init leaves one listener and not two.
    settings.walkPath->changed.Remove(pathListener_);
    pathListener_ = settings.walkPath->changed.Add(*this, [this] { OnPathChanged(); });
    _pathChanged = false;
    distanceTravelled = kWalkStart;
    SetAynaPos(true);
    SetFenerPos(true);
    // Has to come before CameraSpot, which reads the walker and the cube from their nodes.
    PlaceOnPaths();
    GetNode().SetLocalEuler(
        {0, 180 - Yaw(settings.walkPath->RotationAt(distanceTravelled, EndOfPath::Loop)), 0});
    const Vec3 spot = CameraSpot();
    tween::Move(*settings.camTra, spot, kCloseUpFlight).OnComplete([this] {
      settings.checkController->SetGameReady(true);
    });
    // Turned towards the car as seen from where the flight ends, not from the barrier where it starts, so
    // that the walk opens on the car before the first press.
    tween::RotateTo(*settings.camTra, LookRotation(settings.cube->Position() - spot), kCloseUpFlight);
  }
  settings.ropeEndPoint->SetParent(*settings.dogRopePoint, Keep::LocalPose);
  settings.ropeEndPoint->SetLocalPosition({});
  Idle();
  ekRotateY = 180;
  settings.glowOrb->SetActive(false);
  settings.glowOrb->SetLocalPosition(settings.checkController->checkStage().item.glowOrbPosition);
  settings.unlem->GetNode().SetActive(false);
  _inMechanicReady = true;
  SetRigWeights();
  settings.dog->SetActive(_isDogShow);
  settings.ropeum->SetActive(_isDogShow);
}

// One arm's rig gets full weight and the other none, and the head looks through the matching
// source. With the detector and character 3, fenerRig gets 1, elAynasiRig 0 and the head's sources
// 0 and 0.4; for characters 0 and 7 the head's share is 0.2.
void DogRotater::SetRigWeights() {
  const bool inOneHand = _searchTool == SearchTool::SearchMirror || _searchTool == SearchTool::Dog;
  const float look = SelectedChar() == 0 || SelectedChar() == kFirstWoman ? 0.2f : 0.4f;
  settings.elAynasiRig->weight = inOneHand ? 1 : 0;
  settings.fenerRig->weight = inOneHand ? 0 : 1;
  settings.kafaRig->sources.at(0).weight = inOneHand ? look : 0;
  settings.kafaRig->sources.at(1).weight = inOneHand ? 0 : look;
}

// One distance places both nodes, and looping takes the negative values that the walk runs
// through. The look target is raised by one unit unless the dog is out.
void DogRotater::PlaceOnPaths() {
  GetNode().SetPosition(settings.walkPath->PointAt(distanceTravelled, EndOfPath::Loop));
  const Vec3 rise = _isDogShow ? Vec3(0) : kUp * kCubeRise;
  settings.cube->SetPosition(settings.innerPath->PointAt(distanceTravelled, EndOfPath::Loop) + rise);
}

// Carries the line from the look target through the walker further out, level with the ground, and
// keeps the camera's height. With r2 at 6 the factor is 3: a walker 2 units from the target puts
// the camera 6 from it, 4 behind him.
Vec3 DogRotater::CameraSpot() const {
  const Vec3 look = settings.cube->Position(), walker = GetNode().Position();
  const Vec2 away = Vec2(walker.x - look.x, walker.z - look.z) * ((settings.r2 + 3) / 3);
  return {look.x + away.x, settings.camTra->Position().y, look.z + away.y};
}

// On a reshaped path the old distance may mean another place, so it is read anew from where the
// walker stands and he goes on from the nearest point.
void DogRotater::OnPathChanged() {
  distanceTravelled = settings.walkPath->ClosestDistance(GetNode().Position());
  _pathChanged = true;
}

void DogRotater::OnUpdate() {
  // Done ahead of the early return, because the mark is shown by a find, when _inMechanicReady is
  // already false.
  if (settings.unlem->GetNode().IsActive())
    settings.unlem->SetAnchoredPosition(HudPointOf(*settings.cam, settings.dogUnlemPoint->Position()));
  if (!settings.checkController->IsGameReady() || !_inMechanicReady) return;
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
    const float yaw = Yaw(settings.walkPath->RotationAt(distanceTravelled, EndOfPath::Loop));
    // The walk runs against the path, its distance falling, so ekRotateY's half turn faces the
    // officer the way he goes.
    GetNode().SetLocalEuler({0, yaw + ekRotateY, 0});
    settings.camTra->SetPosition(CameraSpot());
    settings.camTra->LookAt(settings.cube->Position());
  }
  if (Pointer::WentUp()) {
    _isDown = false;
    Idle();
  }
  if (!FindTest()) return;
  _inMechanicReady = false;
  settings.borderUI->settings.swipeTutorial->SetActive(false);
  const bool found = settings.carManager->IsThisCarSelected() && settings.carManager->IsThisToolCanFind();
  if (found) return Found();
  Idle();
  // Reached only without a find: true when the right car was searched with a tool that cannot find
  // the goods, false when the car is another.
  settings.carManager->SetNothingFound(settings.carManager->IsThisCarSelected() &&
                                       !settings.carManager->IsThisToolCanFind());
}

bool DogRotater::FindTest() {
  // fmod keeps the sign, so a negative rest is lifted by one loop before it is compared with
  // dogStopPoint. On a loop of 20, -22 would give -2 and then 18.
  float a = std::fmod(distanceTravelled, kWalkLoop);
  if (a < 0) a += kWalkLoop;
  // A walk that can find has no other end: short of the window it goes on, past kWalkEnd too,
  // until it gets there.
  if (settings.carManager->IsThisCarSelected() && settings.carManager->IsThisToolCanFind()) {
    const float place = settings.checkController->checkStage().item.dogStopPoint;
    if (a >= place - kFindWindow && a <= place + kFindWindow) return true;
  } else if (distanceTravelled <= kWalkEnd ||
             (_pathChanged && distanceTravelled >= kWalkEndAfterPathChange)) {
    return true;
  }
  settings.glowOrb->SetActive(false);
  return false;
}

void DogRotater::Found() {
  settings.glowOrb->SetActive(true);
  Bark();
  const Vec3 orb = settings.glowOrb->Position(), walker = GetNode().Position();
  GetNode().SetEuler({0, std::atan2(orb.x - walker.x, orb.z - walker.z) * kRadToDeg, 0});
  LookPastTheWalker(orb);
  settings.unlem->GetNode().SetActive(true);
  LevelSkeleton::Radio(RadioFeedback::Positive);
  // Leaves the find on screen for two seconds. Hiding the walker comes last and, through
  // OnDisable, takes the exclamation mark with it.
  After(kStageAfter, [this] {
    settings.walkPath->changed.Remove(pathListener_);
    settings.checkController->StartStage();
    settings.glowOrb->SetActive(false);
    GetNode().SetActive(false);
  });
}

// The officer stands between the camera and the place that he has found, and hid its glow: he steps aside
// one way along the walk and the camera the other, and up, to look past his shoulder at it.
void DogRotater::LookPastTheWalker(Vec3 orb) {
  const Vec3 eye = settings.camTra->Position();
  Vec3 out = eye - orb;
  out.y = 0;
  // With the height dropped, a camera straight above the glow leaves no length, so there is no
  // side to step to and nothing to normalise.
  if (Length(out) < 1e-3f) return;
  const Vec3 aside = Normalized(Cross(kUp, out));
  tween::Move(GetNode(), GetNode().Position() - aside * kWalkerAside, kFindLookSeconds)
      .SetEase(Ease::OutSine);
  const Vec3 to = eye + aside * kFindAside + kUp * kFindUp;
  tween::Move(*settings.camTra, to, kFindLookSeconds).SetEase(Ease::InOutSine);
  tween::RotateTo(*settings.camTra, LookRotation(orb - to), kFindLookSeconds).SetEase(Ease::InOutSine);
}

// Called on each held frame, so the early return spares the animator repeated calls. WalkRight,
// Idle and Bark each clear the others' flags: were _isIdle left true here, Idle would return at
// once on release and the walk animation would go on.
void DogRotater::WalkRight() {
  if (_walkingRight) return;
  SetAynaPos(true);
  SetFenerPos(true);
  _walkingRight = true;
  _walkingLeft = false;
  _isIdle = false;
  _isBark = false;
  settings.dogAnimator->SetBool("to_right", true);
  settings.dogAnimator->SetBool("to_left", false);
  settings.dogAnimator->SetBool("is_moving", true);
  settings.dogAnimator->SetBool("is_barking", false);
  if (!std::exchange(_isPoliceWalk, true)) settings.policeAnimator->SetBool("is_walking", true);
}

void DogRotater::Idle() {
  if (_isIdle) return;
  _isIdle = true;
  _walkingRight = _walkingLeft = false;
  _isBark = false;
  for (const char* name : {"is_moving", "to_right", "to_left", "is_barking"})
    settings.dogAnimator->SetBool(name, false);
  if (std::exchange(_isPoliceWalk, false)) settings.policeAnimator->SetBool("is_walking", false);
}

void DogRotater::Bark() {
  if (_isBark) return;
  _isBark = true;
  _walkingRight = _walkingLeft = false;
  _isIdle = false;
  for (const char* name : {"is_moving", "to_right", "to_left"}) settings.dogAnimator->SetBool(name, false);
  settings.dogAnimator->SetBool("is_barking", true);
  if (std::exchange(_isPoliceWalk, false)) settings.policeAnimator->SetBool("is_walking", false);
}

void DogRotater::SetAynaPos(bool walkingRight) {
  if (!settings.forceRigPosses) return;
  const bool woman = SelectedChar() >= kFirstWoman;
  const ToolPose& pose = walkingRight ? (woman ? settings.direction1Woman : settings.direction1)
                                      : (woman ? settings.direction2Woman : settings.direction2);
  settings.elAynasi->SetLocalPosition(pose.position);
  settings.elAynasi->SetLocalEuler(pose.euler);
}

// In two-bone IK the target is where the hand goes and the hint steers the elbow's bend, so both
// are set together for the way walked.
void DogRotater::SetFenerPos(bool walkingRight) {
  if (!settings.forceRigPosses) return;
  const ToolPose& target = walkingRight ? settings.fenerTargetRight : settings.fenerTargetLeft;
  const ToolPose& hint = walkingRight ? settings.fenerHintRight : settings.fenerHintLeft;
  settings.fenerRig->target->SetLocalPosition(target.position);
  settings.fenerRig->target->SetLocalEuler(target.euler);
  settings.fenerRig->hint->SetLocalPosition(hint.position);
  settings.fenerRig->hint->SetLocalEuler(hint.euler);
}

void DogRotater::OnDisable() { settings.unlem->GetNode().SetActive(false); }

}  // namespace kestrow::BorderCheck
