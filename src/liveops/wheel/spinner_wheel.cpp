/*
 * Fills the wheel's slices, turns it to a chosen one and plays the landing. SpinTo works out the
 * angle and queues a wind-up, a pause and the main turn as one sequence, kept in `spin_`. While it
 * runs, Turn rotates the wheel and kicks the pin for passing pegs; at its end Land marks the
 * winner, and then the caller's callback runs.
 */
#include "liveops/wheel/spinner_wheel.h"

#include "engine/base/log.h"
#include "engine/frame/time.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/wheel/wheel_sounds.h"

namespace kestrow {
namespace {

constexpr float kLoseFadeDuration = 0.4f;
constexpr float kLoseFadeTargetAlpha = 0.75f;
constexpr float kWinnerPunchScale = 0.18f;
constexpr float kWinnerPunchDuration = 0.45f;
constexpr float kPinAtRest = 0.05f;
constexpr float kLeastWindUp = 0.01f;

float NormalizeAngle(float degrees) { return Repeat(degrees, 360); }
float AngleOf(const Node& node) { return node.LocalEuler().z; }

}  // namespace

// ---- Segment

void LuckySpinnerSegment::Setup(const SpinnerReward& reward, const LuckySpinnerData& data) {
  layout->SetActive(reward.amount > 0);
  icon->sprite = data.GetIcon(reward.type);
  amountText->SetText(reward.AmountText());
}

void LuckySpinnerSegment::PlayLoseFade() {
  ResetLoseFade();
  loseFadeOverlay->GetNode().SetActive(true);
  tween::Fade(*loseFadeOverlay, kLoseFadeTargetAlpha, kLoseFadeDuration);
}

void LuckySpinnerSegment::ResetLoseFade() {
  // A fade still running would overwrite the zero set below, so it is killed first.
  tween::Kill(*loseFadeOverlay);
  loseFadeOverlay->alpha = 0;
  loseFadeOverlay->GetNode().SetActive(false);
}

// ---- Pin

void WheelPin::Reset() {
  angle_ = velocity_ = 0;
  GetNode().SetLocalEuler({});
}

void WheelPin::OnUpdate() {
  if (angle_ == 0 && velocity_ == 0) return;
  // The angle moves by the velocity just updated, an order that keeps a stiff spring steadier than
  // the reverse. With the default damping, a kick of 220 from rest and a frame of 0.02 s give 220
  // - 0.02 * 2200 = 176, and an angle of 3.52.
  velocity_ += Time::Delta() * (-velocity_ * pinDamping - angle_ * pinSpringStrength);
  angle_ += Time::Delta() * velocity_;
  GetNode().SetLocalEuler({0, 0, angle_});
  // Both must be small, since a swinging pin passes through angle 0 at speed. Reset sets exact
  // zeros, which the early return above tests for.
  if (std::abs(angle_) < kPinAtRest && std::abs(velocity_) < kPinAtRest) Reset();
}

// ---- Wheel

void LuckySpinnerWheel::Initialize(const SpinnerRewards& dailySegments, const LuckySpinnerData& data) {
  // Stops at the shorter list: surplus slices keep their content and surplus rewards are ignored.
  for (std::size_t i = 0; i < std::min(segments.size(), dailySegments.size()); ++i) {
    segments[i]->ResetLoseFade();
    segments[i]->Setup(dailySegments[i], data);
  }
}

void LuckySpinnerWheel::ResetAllLoseFades() {
  for (const auto& segment : segments) segment->ResetLoseFade();
}

void LuckySpinnerWheel::ResetRotation() {
  spin_.Kill();
  wheelTransform->SetLocalEuler({});
}

void LuckySpinnerWheel::SpinTo(int segmentIndex, Action onComplete) {
  spin_.Kill();
  if (segments.empty()) return onComplete();
  // `%` keeps the sign in C++, hence the second round: with 8 segments, -1 becomes -1 + 8 = 7. The
  // return above keeps the divisor from being 0.
  const int index = (segmentIndex % SegmentCount() + SegmentCount()) % SegmentCount();
  const float local = AngleOf(segments[index]->GetNode());
  const float start = AngleOf(*wheelTransform);
  const float target = NormalizeAngle(pinAngleOffsetDegrees - local);
  // Negative is clockwise. With the pin at 0, a slice at -90 needs the wheel at 90; from 0 that is
  // -270, and six extra turns make it -2430.
  const float totalDelta = -NormalizeAngle(start - target) - 360.0f * extraFullSpins;
  // Angle and duration must both exceed the threshold, or the wind-up is dropped. The main turn
  // takes its angle back: from 12 it goes -2442 and still ends at -2430.
  const float windUp = std::min(windUpAngleDegrees, windUpDuration) > kLeastWindUp ? windUpAngleDegrees : 0;
  if (debugLog) {
    Log::Info(
        "[Wheel] SpinTo idx={} segLocal={:.1f} curRot={:.1f} target={:.1f} totalDelta={:.1f} windUp={:.1f} "
        "mainDelta={:.1f}",
        index, local, start, target, totalDelta, windUp, totalDelta - windUp);
  }

  ResetAllLoseFades();
  pin->Reset();
  sounds->StartSpin();
  const Sequence spin(*this);
  if (windUp > 0) spin.Append(Turn(start, windUp, windUpDuration)).AppendInterval(windUpHoldDelay);
  spin.Append(Turn(start + windUp, totalDelta - windUp, spinDuration).SetEase(spinEase));
  spin_ = spin.OnComplete([this, index, onComplete] {
    Land(index);
    onComplete();
  });
}

Tween LuckySpinnerWheel::Turn(float from, float by, float seconds) {
  // Each turn counts from its own starting angle. The count falls during the wind-up, so nothing
  // ticks there; in the main turn a long frame catches up with one kick for each peg passed.
  return tween::Value(*this, from, from + by, seconds,
                      [this, ticked = PegCountAt(from)](float angle) mutable {
                        wheelTransform->SetLocalEuler({0, 0, angle});
                        for (; ticked < PegCountAt(angle); ++ticked) TickPin();
                      });
}

int LuckySpinnerWheel::PegCountAt(float angle) const {
  // The half puts the steps midway between slices: with 8 slices and the pin at 0, the count rises
  // at -22.5 and again at -67.5.
  return FloorToInt((pinAngleOffsetDegrees - angle) / 360 * SegmentCount() + 0.5f);
}

void LuckySpinnerWheel::TickPin() {
  if (!IsRunning()) return;  // A hidden pin would save up its kicks.
  sounds->Tick();
  pin->Kick();
}

void LuckySpinnerWheel::Land(int winningIndex) {
  if (debugLog) {
    const float end = AngleOf(*wheelTransform);
    Log::Info("[Wheel] Land idx={} endRot={:.1f} segWorldAngle={:.1f} (pin={:.1f})", winningIndex, end,
              NormalizeAngle(AngleOf(segments[winningIndex]->GetNode()) + end), pinAngleOffsetDegrees);
  }
  sounds->Land();
  PlayLoseFadeOnLosers(winningIndex);
  PunchWinnerSegment(winningIndex);
}

void LuckySpinnerWheel::PlayLoseFadeOnLosers(int winningIndex) {
  for (int i = 0; i < SegmentCount(); ++i) {
    if (i != winningIndex) segments[i]->PlayLoseFade();
  }
}

void LuckySpinnerWheel::PunchWinnerSegment(int winningIndex) {
  Node& winner = segments[winningIndex]->GetNode();
  // Ends a punch still running, so that two do not scale the same node at once.
  tween::Complete(winner);
  tween::PunchScale(winner, Vec3(kWinnerPunchScale), kWinnerPunchDuration,
                    {.vibrato = 6, .elasticity = 0.5f});
}

}  // namespace kestrow
