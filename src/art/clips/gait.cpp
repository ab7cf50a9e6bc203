/*
 * Works out where the feet are and how the body sways at any moment of a walk or a run. StepAt and
 * SwayAt derive their phase from the same seconds, period and contact, which keeps hips, chest and
 * arms in time with the feet. ReadGait rejects values that they could not divide by.
 */
#include "art/clips/gait.h"

namespace kestrow::clips {
namespace {

constexpr float kHeelStrike = -20;  // Degrees.
constexpr float kToeOff = 28;
constexpr float kBehindHips =
    0.025f;  // Standing on the toes lengthens the leg, so more of a step lies behind.
constexpr float kMostFollowThrough = 1.1f;

float Wave(float turns) { return std::cos(2 * kPi * turns); }

/// From 0 to 1, leaving and arriving at `slope`.
float Hermite(float t, float slope) { return SmoothStep(0, 1, t) + slope * t * (1 - t) * (1 - 2 * t); }

}  // namespace

Gait::Step Gait::StepAt(BodySide side, float seconds) const {
  const float phase = Repeat(seconds / period + (side == BodySide::Left ? 0.5f : 0), 1);
  // How far the foot moves back while it is down: 1.2 * 0.7 * 0.56, or about 0.47, for the usual
  // gait.
  const float reach = speed * period * contact;
  const Vec3 landing{Outwards(side) * skeleton::kLegSpread, 0, reach / 2 - kBehindHips};
  if (phase < contact) {
    const float t = phase / contact;
    // Lands on the heel, lies flat from 0.3 to 0.55 of the contact, then rolls onto the toes.
    return {landing - kForward * reach * t,
            kHeelStrike * (1 - SmoothStep(0, 0.3f, t)) + kToeOff * std::pow(InverseLerp(0.55f, 1, t), 2.0f)};
  }
  const float t = (phase - contact) / (1 - contact);
  // The ground's speed per unit of `t`. As the slope at both ends, it lets the foot leave and land
  // without a jerk; the cap limits how far a fast runner's foot swings out beyond the step.
  const float followThrough = std::min(speed * period * (1 - contact), kMostFollowThrough);
  const float behind = reach * (1 - Hermite(t, -followThrough / reach));
  const float arc = std::sin(kPi * t);
  // The arc is 0 at both ends, so height and pitch meet those of the foot on the ground: 28
  // degrees at the start, -20 at the end.
  return {landing - kForward * behind + kUp * lift * arc * (1.3f - 0.6f * t),
          Lerp(kToeOff, kHeelStrike, SmoothStep(0.15f, 0.95f, t)) + lift * 160 * arc * (1 - t)};
}

Dials Gait::SwayAt(float seconds) const {
  const float phase = seconds / period;
  // Peaks halfway through the right foot's contact. The next wave peaks midway between the right
  // foot's landing and the left one's lifting.
  const float overRightFoot = Wave(phase - contact / 2);
  const float rightLegAhead = Wave(phase + (0.5f - contact) / 2);
  // A walker vaults over the standing leg; a runner sinks into it.
  const float rise = (contact < 0.5f ? -1.0f : 1.0f) * Wave(2 * phase - contact);
  Dials dials;
  dials(Dial::Shift) = {0.006f * roll * overRightFoot, bounce * rise, 0};
  dials(Dial::Hips) = {0, -twist * rightLegAhead, roll * overRightFoot};
  // Twice the hips' twist and roll, the other way, so that the chest ends up opposing them; the
  // head takes part of it back.
  dials(Dial::Spine) = {-60 * bounce * rise, 2 * twist * rightLegAhead, -2 * roll * overRightFoot};
  dials(Dial::Head) = {90 * bounce * rise, -0.8f * twist * rightLegAhead, 0.5f * roll * overRightFoot};
  for (BodySide side : kSides) {
    dials(Dial::Swing, side).x = Outwards(side) * arms[side] * rightLegAhead;
    dials(Dial::Wrist, side).x = Outwards(side) * arms[side] * 0.4f * Wave(phase - 0.15f);
  }
  return dials;
}

Gait ReadGait(const Record& record) {
  const Gait usual;
  const Vec2 arms = record["arms"].Vector2({usual.arms.left, usual.arms.right});
  const Gait gait{.speed = record["speed"].Float(usual.speed),
                  .period = record["period"].Float(usual.period),
                  .contact = record["contact"].Float(usual.contact),
                  .lift = record["lift"].Float(usual.lift),
                  .bounce = record["bounce"].Float(usual.bounce),
                  .twist = record["twist"].Float(usual.twist),
                  .roll = record["roll"].Float(usual.roll),
                  .arms = {arms.x, arms.y}};
  if (gait.speed <= 0 || gait.period <= 0 || gait.contact <= 0 || gait.contact >= 1)
    record.Fail("needs a speed and a period above 0, and a contact between 0 and 1");
  return gait;
}

}  // namespace kestrow::clips
