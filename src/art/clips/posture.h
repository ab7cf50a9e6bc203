#pragma once

#include "art/clips/body_pose.h"
#include "engine/math/rotation.h"

namespace kestrow::clips {

/// Where every joint is and how it is turned, in the figure's space. It is made from the inside out: first
/// the trunk, then each limb. Nothing that it places goes through the floor.
class Posture {
 public:
  explicit Posture(const Dials& dials);

  /// Lowers the trunk, by `share` of what is needed, until the leg is long enough for `ankle`.
  void SinkToReach(BodySide side, Vec3 ankle, float share);
  void PlaceHand(BodySide side, Vec3 palm);
  /// The foot follows the shin, but for the share `flat` in which it takes `onFloor`.
  void PlaceFoot(BodySide side, Vec3 ankle, Quat onFloor, float flat);

  Vec3 Position(Bone bone) const { return joints_[static_cast<size_t>(bone)].position; }
  Quat Rotation(Bone bone) const { return joints_[static_cast<size_t>(bone)].rotation; }
  Quat LocalRotation(Bone bone) const;
  /// Where the bone has carried a point of the figure at rest.
  Vec3 Carried(Bone bone, Vec3 atRest) const;

 private:
  struct Joint {
    Vec3 position;
    Quat rotation;
  };

  void Turn(Bone bone, Quat local);
  void Raise(float height);
  void BendLeg(BodySide side, Vec3 ankle, Quat onFloor, float flat);

  Dials dials_;
  std::array<Joint, kBoneCount> joints_;
};

}  // namespace kestrow::clips
