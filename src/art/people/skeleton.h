#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace kestrow {

/// The one skeleton of every person. It faces +z with its soles at y = 0 and its left side towards -x. At
/// rest the arms and legs hang straight down, the palms face the thighs, and no bone is turned. So, in
/// degrees:
///
///   x  negative swings a limb forwards (an elbow bends negative, a knee positive); positive bows spine and
///      head, and points the toes down
///   y  positive turns to the figure's right
///   z  positive lifts a right limb outwards, negative a left one; positive leans spine and head to the left
///
/// A pose is mirrored by swapping the sides and negating y and z. Parents come before their children.
// clang-format off
enum class Bone {
  Hips,
  LeftUpLeg, LeftLeg, LeftFoot,
  RightUpLeg, RightLeg, RightFoot,
  Spine, Spine1, Spine2,
  LeftShoulder, LeftArm, LeftForeArm, LeftHand,
  Neck, Head,
  RightShoulder, RightArm, RightForeArm, RightHand,
};
// clang-format on
inline constexpr int kBoneCount = static_cast<int>(Bone::RightHand) + 1;

enum class BodySide { Left, Right };

/// Measures that every build shares, for those who pose it.
namespace skeleton {
inline constexpr float kAnkleHeight = 0.09f;
inline constexpr float kShin = 0.23f;
inline constexpr float kThigh = 0.24f;
inline constexpr float kLegHeight = kAnkleHeight + kShin + kThigh;  ///< Of the hip joints.
inline constexpr float kHipsHeight = kLegHeight + 0.05f;
inline constexpr float kLegSpread = 0.1f;  ///< From the middle to each leg.
inline constexpr float kToeReach = 0.17f;  ///< The sole, ahead of the ankle and behind it.
inline constexpr float kHeelReach = 0.08f;
inline constexpr float kSeatDepth = 0.09f;  ///< From the hip joints down to what is sat on.
inline constexpr float kShoulderHeight = 1.01f;
inline constexpr float kShoulderSpread = 0.225f;
inline constexpr float kUpperArm = 0.21f;
inline constexpr float kForeArm = 0.19f;
inline constexpr float kPalmReach = 0.07f;  ///< From the wrist to the middle of the mitten.
inline const Vec3 kHeadCenter{0, 1.385f, 0.015f};
inline const Vec3 kHeadRadii{0.295f, 0.27f, 0.265f};  ///< Raised hands must clear this, and a hat.
}  // namespace skeleton

/// The name of the bone's node, which is what a clip's track keys.
std::string BoneName(Bone bone);
/// From the enumerator's own spelling, "LeftForeArm".
std::optional<Bone> BoneNamed(std::string_view shortName);
std::optional<Bone> ParentBone(Bone bone);
/// The same bone on the other side; a bone of the middle is its own twin.
Bone TwinBone(Bone bone);
/// `Sided(Bone::RightHand, side)`.
Bone Sided(Bone rightBone, BodySide side);

/// Where the bone's joint is at rest, in the figure's space.
Vec3 RestPosition(Bone bone);
/// The same from its parent's joint.
Vec3 RestOffset(Bone bone);
/// The rest positions of all bones, in order.
std::vector<Vec3> RestPositions();

}  // namespace kestrow
