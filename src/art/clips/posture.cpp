#include "art/clips/posture.h"

namespace kestrow::clips {
namespace {

using namespace skeleton;

constexpr float kTrunkRadius = 0.145f;
constexpr float kMittenRadius = 0.06f;
constexpr float kStraightest = 0.997f;  // Of a limb's length: a locked joint would snap.
constexpr float kDeepestSink = 0.2f;

/// A limb of two bones, which hang along their -y and fold about their x.
struct Limb {
  float upper, lower;
  float jointSide;  ///< 1 where the joint points forwards, as a knee does; -1 for an elbow.
  Vec3 reference;   ///< A direction in which it often points,
  Vec3 joint;       ///< and where its joint then points.
};

const Limb kArm{kUpperArm, kForeArm + kPalmReach, -1, kForward, -kUp};
const Limb kLeg{kThigh, kShin, 1, -kUp, kForward};

struct Bend {
  Quat upper, lower;  ///< Each from its parent.
};

float AngleOpposite(float side, float a, float b) {
  return std::acos(Clamp((a * a + b * b - side * side) / (2 * a * b), -1, 1)) * kRadToDeg;
}

/// `reach` is in the axes of the limb's parent. `swivel` turns the joint about it.
Bend Solve(const Limb& limb, Vec3 reach, float swivel) {
  const float span = Clamp(Length(reach), 0.1f, (limb.upper + limb.lower) * kStraightest);
  const Vec3 along = Length(reach) > 1e-4f ? Normalized(reach) : limb.reference;
  const Vec3 joint = AngleAxis(swivel, along) * (FromToRotation(limb.reference, along) * limb.joint);
  const Quat straight = LookRotation(joint * limb.jointSide, -along);
  return {straight * AngleAxis(-limb.jointSide * AngleOpposite(limb.lower, limb.upper, span), kRight),
          AngleAxis(limb.jointSide * (180 - AngleOpposite(span, limb.upper, limb.lower)), kRight)};
}

}  // namespace

Posture::Posture(const Dials& dials) : dials_(dials) {
  const Quat heading = AngleAxis(dials(Dial::Turn).x, kUp);
  joints_[0] = {dials(Dial::Spot) + heading * (RestPosition(Bone::Hips) + dials(Dial::Shift)),
                heading * FromEuler(dials(Dial::Hips))};
  const Quat vertebra = FromEuler(dials(Dial::Spine) / 3.0f);
  for (Bone bone : {Bone::Spine, Bone::Spine1, Bone::Spine2}) Turn(bone, vertebra);
  Turn(Bone::Neck, FromEuler(dials(Dial::Head) * 0.35f));
  Turn(Bone::Head, FromEuler(dials(Dial::Head) * 0.65f));
  for (BodySide side : kSides) {
    Turn(Sided(Bone::RightShoulder, side), AngleAxis(Outwards(side) * dials(Dial::Shrug, side).x, kForward));
    Turn(Sided(Bone::RightArm, side), {});
    Turn(Sided(Bone::RightUpLeg, side), {});
  }
  Raise(std::max({0.0f, kTrunkRadius - Position(Bone::Hips).y, kTrunkRadius - Position(Bone::Spine2).y,
                  kHeadRadii.y - Carried(Bone::Head, kHeadCenter).y}));
}

void Posture::SinkToReach(BodySide side, Vec3 ankle, float share) {
  const Vec3 leg = Position(Sided(Bone::RightUpLeg, side)) - ankle;
  const float longest = (kThigh + kShin) * kStraightest;
  const float highest = std::sqrt(std::max(0.0f, longest * longest - leg.x * leg.x - leg.z * leg.z));
  Raise(-Clamp(leg.y - highest, 0, kDeepestSink) * share);
}

void Posture::PlaceHand(BodySide side, Vec3 palm) {
  const Bone arm = Sided(Bone::RightArm, side);
  palm.y = std::max(palm.y, kMittenRadius);
  const Bend bend = Solve(kArm, Inverse(Rotation(*ParentBone(arm))) * (palm - Position(arm)),
                          Outwards(side) * dials_(Dial::Elbow, side).x);
  Turn(arm, bend.upper);
  Turn(Sided(Bone::RightForeArm, side), bend.lower);
  Turn(Sided(Bone::RightHand, side), FromEuler(dials_(Dial::Wrist, side)));
}

void Posture::PlaceFoot(BodySide side, Vec3 ankle, Quat onFloor, float flat) {
  const Bone foot = Sided(Bone::RightFoot, side);
  // Lifting the foot also tilts it, so it takes a few tries.
  for (int tries = 0; tries < 4; ++tries) {
    BendLeg(side, ankle, onFloor, flat);
    const auto height = [&](float ahead) { return (Rotation(foot) * Vec3(0, -kAnkleHeight, ahead)).y; };
    const float lowest =
        Position(foot).y + std::min({height(kToeReach), height(-kHeelReach), -kMittenRadius});
    if (lowest > -1e-3f) return;
    ankle = Position(foot) - kUp * lowest;
  }
}

void Posture::BendLeg(BodySide side, Vec3 ankle, Quat onFloor, float flat) {
  const Bone thigh = Sided(Bone::RightUpLeg, side);
  const Bone shin = Sided(Bone::RightLeg, side);
  const Quat toHips = Inverse(Rotation(Bone::Hips));
  // The knee turns most of the way after a planted foot.
  const float toesOut = -(toHips * onFloor * kRight).z * kRadToDeg * 0.8f * flat;
  const Bend bend =
      Solve(kLeg, toHips * (ankle - Position(thigh)), -toesOut - Outwards(side) * dials_(Dial::Knee, side).x);
  Turn(thigh, bend.upper);
  Turn(shin, bend.lower);
  Turn(Sided(Bone::RightFoot, side),
       Slerp(FromEuler(dials_(Dial::Ankle, side)), Inverse(Rotation(shin)) * onFloor, flat));
}

Quat Posture::LocalRotation(Bone bone) const {
  const std::optional<Bone> parent = ParentBone(bone);
  return parent ? Inverse(Rotation(*parent)) * Rotation(bone) : Rotation(bone);
}

Vec3 Posture::Carried(Bone bone, Vec3 atRest) const {
  return Position(bone) + Rotation(bone) * (atRest - RestPosition(bone));
}

void Posture::Turn(Bone bone, Quat local) {
  const Bone parent = *ParentBone(bone);
  joints_[static_cast<size_t>(bone)] = {Carried(parent, RestPosition(bone)), Rotation(parent) * local};
}

void Posture::Raise(float height) {
  for (Joint& joint : joints_) joint.position.y += height;
}

}  // namespace kestrow::clips
