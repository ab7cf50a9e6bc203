/*
 * Plays the end of a won chase as a chain. Physics steps bring the police bike beside the
 * suspect's and carry both forward; then tweens take over for the zoom, the kick and the return,
 * each stage started as the one before completes. The approach and the ride forward run side by
 * side from the win, so the zoom waits for the clock and not for the arrival. Reseting clears the
 * flags that let each stage start just once.
 */
#include "minigames/action/moto/moto_win_controller.h"

#include "core/util/math/vectors.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/tween/tweens.h"

namespace kestrow::MotoLevel {
namespace {

constexpr float kArrived = 0.1f;  ///< Squared units from the offset point.
constexpr float kLeanOver = 20;

Quat LeantOver() { return FromEuler({0, 0, kLeanOver}); }

}  // namespace

void MotoWinController::Reseting() {
  // Only the first reset records the rest pose, since a later one may find the leg in mid-kick.
  if (!std::exchange(isInited_, true)) rest_ = LegNow();
  settings.camFollowTarget->SetLocalPosition(settings.manager->Pose(pose::kCameraFollow).pos);
  PoseLeg(rest_, rest_, 1);
  sequenceStarted_ = sequenceFinished_ = kicked_ = false;
  kickTimer_ = lerpTimer_ = 0;
}

void MotoWinController::OnPhysicsStep() {
  const float step = Time::Delta();
  const Vec3 end = settings.target->Position() + settings.followOfset;
  if (!sequenceStarted_ && SenkHelper::FakeDistance(settings.player->Position(), end) <= kArrived)
    sequenceStarted_ = true;
  if (!settings.manager->IsThatState(MotoState::Win)) return;
  if (!sequenceStarted_) GoPoint(step);
  if (!sequenceFinished_) GoConstantForward(step);
}

void MotoWinController::GoPoint(float step) {
  Node& player = *settings.player;
  const Vec3 gap = settings.target->Position() + settings.followOfset - player.Position();
  if (Length(gap) > 1e-5f) {
    // At 6 units a second, a step of 0.02 s covers 0.12 units, well within the arrival radius of
    // about 0.32 (the root of kArrived), so the last stride is not cut to the gap.
    const Vec3 from = player.Position();
    player.SetPosition(KeptClear(from, from + Normalized(gap) * settings.getCloseSpeed * step));
  }
  for (Node* node : {&player, player.Children().front(), settings.target.Get()}) {
    node->SetLocalRotation(Slerp(node->LocalRotation(), Upright(), step));
  }
}

// The step towards his side, less what would take the police bike into his: it slides along his back (or
// his side) until it is past it. One that finds itself inside already is let out.
Vec3 MotoWinController::KeptClear(Vec3 from, Vec3 to) const {
  const Vec3 him = settings.target->Position();
  const auto inside = [&](Vec3 at) {
    return std::abs(at.x - him.x) < settings.keepClear.x && std::abs(at.z - him.z) < settings.keepClear.y;
  };
  if (!inside(to) || inside(from)) return to;
  // With the default limits, a step from 2.45 to 2.35 behind him in his lane would enter the 2.4
  // zone; its sideways part alone stays outside and is kept.
  if (const Vec3 across{to.x, to.y, from.z}; !inside(across)) return across;
  return {from.x, to.y, to.z};
}

void MotoWinController::GoConstantForward(float step) {
  // The timer stops once it passes moveStopTime, so with 1 there and a kickStartTime of 1.2 the
  // zoom would not start.
  if (kickTimer_ <= settings.moveStopTime) {
    kickTimer_ += step;
    for (Node* bike : {settings.player.Get(), settings.target.Get()})
      bike->SetPosition(bike->Position() + kForward * settings.moveConstantSpeed * step);
  }
  if (kickTimer_ >= settings.kickStartTime && !std::exchange(kicked_, true)) ZoomIn();
}

// A fixed stride for each call: at 60 updates a second, 0.22 comes to 13.2 units a second, close
// to the 14 of the ride before.
void MotoWinController::RideOn() const {
  for (Node* bike : {settings.player.Get(), settings.target.Get()})
    bike->SetPosition(bike->Position() + kForward * settings.moveForwardTwwenSpeed);
}

void MotoWinController::ZoomIn() {
  settings.speedLines->Stop();
  lerpTimer_ = 0;
  // Ends the calls to GoConstantForward, so that from here RideOn moves the bikes.
  sequenceFinished_ = true;
  tween::Value(GetNode(), 0, settings.lerpEndValue, settings.zoomDuration, [this](float value) {
    lerpTimer_ = value;
    RideOn();
    Node& camera = *settings.camFollowTarget;
    // The camera eases from wherever it is now, while the rider's roll below runs between fixed
    // ends: a value of 0.5 is 10 degrees.
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), settings.camZoomTargetPos, Clamp01(lerpTimer_)));
    settings.rotationPlayer->SetLocalRotation(Slerp(Upright(), LeantOver(), lerpTimer_));
  }).OnComplete([this] { Kick(); });
}

void MotoWinController::Kick() {
  lerpTimer_ = 0;
  const LegPose from = LegNow();
  const LegPose kick{settings.rLegTargetPos, settings.rLegTargetRot, settings.rLegHintTargetPos};
  SoundManager::Play(WhichSound::Tekme);
  tween::Value(GetNode(), 0, settings.lerpEndValue, settings.kickDuration, [this, from, kick](float value) {
    lerpTimer_ = value;
    RideOn();
    PoseLeg(from, kick, lerpTimer_);
  }).OnComplete([this] {
    settings.boomEffect->Play();
    BackToKick();
    settings.kickMotor->Crash(settings.forcePower);
  });
}

// The two tweens differ in length and share lerpTimer_, but each writes it just before reading it,
// so neither disturbs the other.
void MotoWinController::BackToKick() {
  lerpTimer_ = 0;
  const LegPose from = LegNow();
  tween::Value(GetNode(), 0, settings.lerpEndValue, settings.zoomDuration, [this](float value) {
    lerpTimer_ = value;
    Node& camera = *settings.camFollowTarget;
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), settings.camFollowTargetPos, Clamp01(lerpTimer_)));
    settings.rotationPlayer->SetLocalRotation(Slerp(LeantOver(), Upright(), lerpTimer_));
  });
  tween::Value(GetNode(), 0, settings.lerpEndValue, settings.kickDuration, [this, from](float value) {
    lerpTimer_ = value;
    PoseLeg(from, rest_, lerpTimer_);
  });
}

MotoWinController::LegPose MotoWinController::LegNow() const {
  return {settings.rLegTarget->LocalPosition(), SenkHelper::PositiveEuler(settings.rLegTarget->LocalEuler()),
          settings.rLegHint->LocalPosition()};
}

void MotoWinController::PoseLeg(const LegPose& from, const LegPose& to, float fraction) const {
  const float clamped = Clamp01(fraction);
  settings.rLegTarget->SetLocalPosition(Lerp(from.target, to.target, clamped));
  // Angles are blended number by number: from 350 to 10 the leg sweeps 340 degrees, not 20. Unlike
  // the positions, they get the unclamped fraction.
  settings.rLegTarget->SetLocalEuler(Lerp(from.targetEuler, to.targetEuler, fraction));
  settings.rLegHint->SetLocalPosition(Lerp(from.hint, to.hint, clamped));
}

}  // namespace kestrow::MotoLevel
