/*
 * Solves the posture of a figure at one moment of its script, alone or holding a partner.
 * KeysAround finds the two keys on either side of the moment, DialsAt blends them and adds lag,
 * sways and gait, and a Moment poses the body from those dials before it fits the legs and arms to
 * their goals. PostureAt runs this once for a single figure and three times for a pair. Easing may
 * overshoot, so what has to stay within its ends is clamped along the way.
 */
#include "art/clips/performance.h"

namespace kestrow::clips {
namespace {

using namespace skeleton;

constexpr float kHeadLag = 0.035f;  // Seconds by which loose parts trail the body.
constexpr float kWristLag = 0.06f;
constexpr float kSwayFade = 0.12f;
constexpr float kOffTheFloor = 0.06f;  // A foot this high no longer holds the hips down.

// Refers to keys inside the script, which therefore has to outlive it.
struct Between {
  const Key& from;
  const Key& to;
  float time;   ///< The share of it that has passed.
  float eased;  ///< May overshoot.

  Vec3 operator()(Dial dial, BodySide side = BodySide::Right) const {
    return LerpUnclamped(from.pose.dials(dial, side), to.pose.dials(dial, side), eased);
  }
};

Between KeysAround(const Script& script, float seconds) {
  // The lagging parts ask for times below 0. A loop wraps them round to its end; other scripts
  // hold their start.
  seconds = script.loop ? Repeat(seconds, script.length) : std::max(seconds, 0.0f);
  // The first key later than `seconds`. The one before it is read without a check, so a script
  // needs a key at 0. Of two keys at the same time, the second is the one left behind.
  const auto next = std::ranges::upper_bound(script.keys, seconds, {}, &Key::time);
  if (next == script.keys.end()) return {next[-1], next[-1], 0, 0};
  const float time = InverseLerp(next[-1].time, next->time, seconds);
  return {next[-1], *next, time, Eased(next->ease, time)};
}

float SwayAt(const Sway& sway, float seconds) {
  const auto wave = [&](float since) { return std::sin(2 * kPi * (since / sway.period + sway.phase)); };
  if (!sway.during) return wave(seconds);
  const float since = seconds - sway.during->x;
  // Fades in and out at the ends of the window and is 0 outside it: 0.06 seconds after the start,
  // the sway has half its strength.
  return wave(since) * SmoothStep(0, kSwayFade, std::min(since, sway.during->y - seconds));
}

Dials DialsAt(const Script& script, const Between& keys, float seconds) {
  Dials dials;
  // An overshoot to 1.1 weighs the keys by -0.1 and 1.1, which carries the pose past the second
  // one.
  dials.Add(keys.from.pose.dials, 1 - keys.eased);
  dials.Add(keys.to.pose.dials, keys.eased);
  // The head nods and tilts late but turns on time, or the eyes would leave what they are looking at.
  const Vec3 late = KeysAround(script, seconds - kHeadLag)(Dial::Head);
  dials(Dial::Head) = {late.x, dials(Dial::Head).y, late.z};
  const Between earlier = KeysAround(script, seconds - kWristLag);
  for (BodySide side : kSides) dials(Dial::Wrist, side) = earlier(Dial::Wrist, side);
  // Added after the lagging parts have been replaced; earlier, the sways and the gait would be
  // lost from the head and the wrists.
  for (const Sway& sway : script.sways) dials.Add(sway.by, SwayAt(sway, seconds));
  if (script.gait) dials.Add(script.gait->SwayAt(seconds), Clamp01(dials(Dial::Stride).x));
  return dials;
}

struct Foothold {
  Vec3 ankle;
  Quat rotation;
  float flat = 0;  ///< See Posture::PlaceFoot.
  float planted = 0;
};

Foothold Mix(const Foothold& a, const Foothold& b, float t) {
  // A foothold with a `flat` of 0 has no rotation of its own to offer, so the other one's is used
  // whole.
  const Quat rotation = a.flat == 0   ? b.rotation
                        : b.flat == 0 ? a.rotation
                                      : Slerp(a.rotation, b.rotation, t);
  return {Lerp(a.ankle, b.ankle, t), rotation, Lerp(a.flat, b.flat, t), Lerp(a.planted, b.planted, t)};
}

/// A foot turns about its toe, and tilts about its toe or its heel, so that neither makes it slide.
Foothold OnFloor(Vec3 sole, float heading, Vec3 angles) {
  const Quat facing = AngleAxis(heading + angles.y, kUp);
  const Quat rotation = facing * FromEuler({angles.x, 0, angles.z});
  const Vec3 toe = kForward * kToeReach;
  // Without any tilt both pivots give the same ankle, straight above the sole, so changing from
  // heel to toe causes no jump.
  const Vec3 pivot = angles.x > 0 ? toe : -kForward * kHeelReach;
  return {
      sole + AngleAxis(heading, kUp) * toe + facing * (pivot - toe) + rotation * (kUp * kAnkleHeight - pivot),
      rotation, 1, 1 - SmoothStep(0, kOffTheFloor, sole.y)};
}

/// From one point to another round a pivot, as a hand travels round its shoulder.
Vec3 Arc(Vec3 pivot, Vec3 from, Vec3 to, float t) {
  // Turning the direction and blending the length apart keeps the hand from cutting straight
  // across, close to the shoulder.
  const Vec3 a = from - pivot, b = to - pivot;
  const Quat turn = SlerpUnclamped({}, FromToRotation(Normalized(a), Normalized(b)), t);
  return pivot + turn * Normalized(a) * LerpUnclamped(Length(a), Length(b), t);
}

/// One figure at one moment.
class Moment {
 public:
  Moment(const Script& script, float seconds, const Posture* partner)
      : script_(script),
        seconds_(seconds),
        partner_(partner),
        keys_(KeysAround(script, seconds)),
        dials_(DialsAt(script, keys_, seconds)),
        posture_(dials_) {}

  Posture Solve() {
    // The hips sink for both feet before any limb is placed, since placing the first leg and then
    // sinking for the second would pull the first off its goal.
    for (BodySide side : kSides) {
      const Foothold foot = Foot(side);
      posture_.SinkToReach(side, foot.ankle, foot.planted);
    }
    for (BodySide side : kSides) {
      // Asked for again, because a foot carried by the hips has moved down with them.
      const Foothold foot = Foot(side);
      posture_.PlaceFoot(side, foot.ankle, foot.rotation, foot.flat);
      // Both goals are resolved against the body as it now stands, so a hand can pass from one
      // kind of space to another.
      posture_.PlaceHand(side, Arc(Shoulder(side), Hand(keys_.from.pose.hands[side], side),
                                   Hand(keys_.to.pose.hands[side], side), keys_.eased));
    }
    return posture_;
  }

 private:
  Vec3 Shoulder(BodySide side) const { return posture_.Position(Sided(Bone::RightArm, side)); }

  Vec3 OnPartner(const Goal& goal) const {
    // In the first pass of PostureAt there is no partner yet, and the goal falls back to the
    // origin.
    if (!partner_) return {};
    const Vec3 theirs = partner_->Position(goal.bone) + partner_->Rotation(goal.bone) * goal.point;
    return script_.partner->at + AngleAxis(script_.partner->turn, kUp) * theirs;
  }

  Vec3 Hand(const Goal& goal, BodySide side) const {
    if (goal.space == Goal::Space::Floor) return goal.point;
    if (goal.space == Goal::Space::Partner) return OnPartner(goal);
    // Measured from the shoulder at rest, then turned with the chest and the swing and hung from
    // the shoulder where it is now. In a body at rest this gives back `goal.point`.
    const Vec3 reach = goal.point - RestPosition(Sided(Bone::RightArm, side));
    return Shoulder(side) + posture_.Rotation(Bone::Spine2) * FromEuler(dials_(Dial::Swing, side)) * reach;
  }

  Foothold Foot(BodySide side) const {
    const Goal& from = keys_.from.pose.feet[side];
    const Goal& to = keys_.to.pose.feet[side];
    // The walk is laid over the keyed foothold by Stride: 0 keeps the keys, 1 gives the gait
    // alone.
    const Foothold keyed = Steps(side) ? Step(side) : Mix(Hold(from, side), Hold(to, side), keys_.eased);
    if (!script_.gait) return keyed;
    const Gait::Step step = script_.gait->StepAt(side, seconds_);
    const float heading = dials_(Dial::Turn).x;
    const Vec3 sole = dials_(Dial::Spot) + AngleAxis(heading, kUp) * step.sole;
    return Mix(keyed, OnFloor(sole, heading, kRight * step.pitch), dials_(Dial::Stride).x);
  }

  Foothold Hold(const Goal& goal, BodySide side) const {
    if (goal.space == Goal::Space::Floor) return OnFloor(goal.point, goal.heading, dials_(Dial::Ankle, side));
    // Leaves `flat` and `planted` at 0, so a foot held in the air or on the partner does not count
    // as standing on the floor.
    if (goal.space == Goal::Space::Partner) return {OnPartner(goal)};
    return {posture_.Carried(Bone::Hips, goal.point + kUp * kAnkleHeight)};
  }

  /// Whether the foot goes from one place on the floor to another.
  bool Steps(BodySide side) const {
    const Goal& from = keys_.from.pose.feet[side];
    const Goal& to = keys_.to.pose.feet[side];
    const auto isDown = [](const Goal& goal) {
      return goal.space == Goal::Space::Floor && goal.point.y <= 0;
    };
    // A skidding foot is blended by Mix instead, and so slides without being lifted.
    return !keys_.to.skid && isDown(from) && isDown(to) && !Approximately(from.point, to.point);
  }

  /// When both feet have to go, the one that is nearer to where the body is going goes first.
  float StepTime(BodySide side) const {
    if (!Steps(BodySide::Left) || !Steps(BodySide::Right)) return keys_.time;
    const BothSides<Goal>& from = keys_.from.pose.feet;
    const BothSides<Goal>& to = keys_.to.pose.feet;
    const Vec3 travel = to.left.point + to.right.point - from.left.point - from.right.point;
    // If both feet go 0.3 to the right, the travel points from the left foot to the right one, and
    // the right one leads. It takes the first 0.6 of the time and the left one the last 0.6,
    // overlapping from 0.4 to 0.6.
    const bool rightLeads = Dot(travel, from.right.point - from.left.point) >= 0;
    return rightLeads == (side == BodySide::Right) ? InverseLerp(0, 0.6f, keys_.time)
                                                   : InverseLerp(0.4f, 1, keys_.time);
  }

  Foothold Step(BodySide side) const {
    const Goal& from = keys_.from.pose.feet[side];
    const Goal& to = keys_.to.pose.feet[side];
    const float time = StepTime(side);
    const float along = SmoothStep(0.05f, 0.95f, time);
    // Higher for a longer step: 0.085 for one of 0.3, and never above 0.13. The foot rises before
    // it travels and arrives before it is fully down.
    const float lift = std::min(0.025f + 0.2f * Distance(from.point, to.point), 0.13f) * std::sin(kPi * time);
    return OnFloor(Lerp(from.point, to.point, along) + kUp * lift, Lerp(from.heading, to.heading, along),
                   dials_(Dial::Ankle, side));
  }

  const Script& script_;
  float seconds_;
  const Posture* partner_;
  // These three are built in the order of declaration, and each needs the one before, so the order
  // has to stay.
  Between keys_;
  Dials dials_;
  Posture posture_;
};

}  // namespace

Posture PostureAt(const Script& script, const Script* partner, float seconds) {
  const Posture alone = Moment(script, seconds, nullptr).Solve();
  if (!partner) return alone;
  // Each may hold the other, so the partner first takes hold of this figure as it stands by itself.
  const Posture other = Moment(*partner, seconds, &alone).Solve();
  // Solved anew with the partner's joints known, so that this figure's hands and feet can reach
  // them.
  return Moment(script, seconds, &other).Solve();
}

}  // namespace kestrow::clips
