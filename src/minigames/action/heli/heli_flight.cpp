/*
 * Takes the helicopter from a reset through its take-off into steered flight. `HelicopterTakeOff`
 * starts a one-second camera tween as it resets, and the tween's completion releases the route
 * follower and the steering, which their own resets lock again. From then on the route sets the
 * forward progress, at a speed picked from the distance to the car, while the drag slides and
 * tilts the body in local space. Both advance only in the manager's `None` state.
 */
#include "minigames/action/heli/heli_flight.h"

#include "core/util/math/vectors.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

namespace kestrow::HelicopterLevel {
namespace {

constexpr float kRotorTurn = 0.1f;  ///< Seconds a turn.
constexpr float kTakeOffSeconds = 1;
const Vec3 kTakeOffPosition{1.5f, 20, 0};
const Vec3 kFlyingOffset{0.5f, 11.44f, -3.34f};  ///< The camera's, from the helicopter.
constexpr float kFlyingArm = -0.4f;              ///< The height that it looks at, from the helicopter.
/// How far ahead of the camera's follow point it looks once flying: down the road to the car in the sight,
/// which then rides a little above the middle of a tall picture, below the bars at the top.
constexpr float kFlyingLookAhead = 8.5f;
constexpr float kGunRattle = 0.03f;
constexpr float kPitch = 10;  ///< Nose down, as it flies.
constexpr float kMostYaw = 2, kMostRoll = 20;

}  // namespace

// Each node in `trs` needs an entry at the same index in `transforms`, or `at` throws. Empty lists
// restore nothing.
void AuthoredPoses::Restore() const {
  for (std::size_t i = 0; i < trs.size(); ++i) {
    trs[i]->SetLocalPosition(transforms.at(i).pos).SetLocalEuler(transforms.at(i).rot);
  }
}

void HelicopterAnimation::Reseting() { motor->SetLocalRotation(FromEuler({})); }

void HelicopterAnimation::StartEngine() {
  // The spin loops without end, so the previous one has to be killed, or every take-off after a
  // reset would add another tween to the same rotor.
  rotateTween_.Kill();
  rotateTween_ =
      tween::RotateLocal(*motor, {0, 360, 0}, kRotorTurn).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
}

void HelicopterTakeOff::Reseting() {
  for (const Handle<Node>& each : settings.catcher) each->SetActive(false);
  SoundManager::Play(WhichSound::Helicopter);
  TakeOff();
}

void HelicopterTakeOff::TakeOff() {
  flying_ = false;
  settings.anim->StartEngine();
  VirtualCamera& camera = *settings.vcam;
  camera.follow = camera.lookAt = settings.camFollowTarget;
  GetNode().SetLocalPosition(kTakeOffPosition);
  const Vec3 arm = settings.cameraArm;
  // Taking the arm off here and adding it back in the tween makes the move begin exactly at the
  // camera's present offset. With the default arm it ends at {0.5, 10.2, -5.55}, which is
  // `kFlyingOffset` plus the arm.
  const Vec3 shoulder = camera.followOffset - arm;
  const Vec3 look = camera.lookOffset;
  camera.fieldOfView = settings.takeOffLens;
  // The start values are captured by copy, because the callback runs long after this function has
  // returned.
  tween::Value(GetNode(), 0, 1, kTakeOffSeconds, [this, shoulder, arm, look](float value) {
    const float t = Clamp01(value);
    VirtualCamera& lens = *settings.vcam;
    lens.followOffset = shoulder + (kFlyingOffset - shoulder) * t + arm;
    lens.lookOffset.y = look.y + (kFlyingArm - look.y) * t;
    lens.lookOffset.z = look.z + (kFlyingLookAhead - look.z) * t;
    lens.fieldOfView = Lerp(settings.takeOffLens, settings.flyingLens, t);
  }).OnComplete([this] { Airborne(); });
}

void HelicopterTakeOff::Airborne() {
  flying_ = true;
  settings.manager->settings.tutorial->SetActive(true);
  settings.path->StartMovement();
  settings.movement->StartControl();
  // The size test allows a list shorter than two. Further entries stay hidden, since the reset hid
  // the whole list.
  for (std::size_t i = 0; i < settings.catcher.size() && i < 2; ++i) settings.catcher[i]->SetActive(true);
  settings.carUI->SetActive(true);
}

void HelicopterPathFollower::Reseting() {
  canMove_ = false;
  distanceTravelled_ = 0;
  settings.poses.Restore();
}

// The limits are squares, so 1200 is about 34.6 units and 1650 about 40.6. Shared limits go to the
// faster band: 1550 gives 30 and 1650 gives 45.
std::optional<float> HelicopterPathFollower::SpeedFor(float squared) {
  // In this order, a later match over an earlier one; between 1199 and 1200 none matches.
  std::optional<float> band;
  if (squared <= 1199) band = 15;
  if (squared >= 1200 && squared <= 1550) band = 25;
  if (squared >= 1550 && squared <= 1650) band = 30;
  if (squared >= 1650) band = 45;
  return band;
}

void HelicopterPathFollower::OnUpdate() {
  if (canMove_ && settings.manager->IsThatState(HelicopterState::None)) {
    distanceTravelled_ += speed_ * Time::Delta();
    SoundManager::PlaySeries(WhichSound::MP, kGunRattle, Random().Range(0.7f, 1.0f));
  }
  // Placed even while it may not move, which holds the helicopter at the start of the route during
  // the take-off and puts it back there after a reset.
  settings.path->Place(GetNode(), distanceTravelled_);
  const float squared = SenkHelper::FakeDistance(GetNode().Position(), settings.enemyCar->Position());
  // Chosen after the move, so a new band takes effect in the next frame. With no band the last
  // speed stays.
  if (const std::optional<float> band = SpeedFor(squared)) speed_ = *band;
}

void DragMovement::Reseting() {
  Node& own = GetNode();
  // `exchange` returns the old flag, so the pose is read on the first reset alone, before any
  // steering has changed it.
  if (!std::exchange(isInited_, true)) {
    startPosition_ = own.LocalPosition();
    startEuler_ = SenkHelper::PositiveEuler(own.LocalEuler());
  }
  own.SetLocalPosition(startPosition_).SetLocalEuler(startEuler_);
  isInputLocked_ = true;
  // Ends a drag still under way. `OnUpdate` begins one only on a fresh press, so a finger held
  // through the reset has to lift and press again before it steers.
  drag_.OnMouseInputUp();
  drag_.objectNextPos = {};
}

void DragMovement::OnUpdate() {
  const Settings& s = settings;
  if (isInputLocked_ || !s.gameManager->IsThatState(HelicopterState::None)) return;
  Node& body = *s.objectToDrag;
  if (Pointer::WentDown()) {
    // The leading `::kestrow::` is needed because the plain name would mean this component and not
    // the shared drag helper.
    drag_.OnMouseInputDown(s.objectToDrag, ::kestrow::DragMovement::AcrossTheRoad(
                                               s.xMin, s.xMax, s.interpolationDivider, s.interpolationSpeed));
  }
  if (Pointer::IsHeld() && drag_.IsInputDown()) drag_.OnMouseInputDrag();
  // Eased once a frame, not a physics step.
  if (!Pointer::WentUp() && drag_.IsInputDown()) {
    drag_.PhysicsStepObjectTransform();
    // What is left of the lag after this frame's easing. At a `rotationSpeed` of 5, a lag of 1
    // unit rolls the body by -5 degrees, while its yaw of -2.5 is held to -2.
    const float dx = drag_.objectNextPos.x - body.LocalPosition().x;
    body.SetLocalEuler({kPitch, std::clamp(-0.5f * dx * s.rotationSpeed, -kMostYaw, kMostYaw),
                        std::clamp(-dx * s.rotationSpeed, -kMostRoll, kMostRoll)});
  } else {
    drag_.OnMouseInputUp();
    // Levels out yaw and roll but keeps the nose down. At 60 frames a second each frame covers
    // about a twelfth of the remaining turn.
    body.SetLocalRotation(Lerp(body.LocalRotation(), FromEuler({kPitch, 0, 0}), Time::Delta() * 5));
  }
  Node& catcher = *s.catcher;
  const Vec3 at = catcher.LocalPosition();
  catcher.SetLocalPosition({s.catcherFollowX->LocalPosition().x, at.y, at.z});
}

}  // namespace kestrow::HelicopterLevel
