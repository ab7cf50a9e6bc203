/*
 * Holds the rest pose as one constant table and answers questions about bones from it: names,
 * parents, twins and positions. A Bone's number is its row, so lookups by bone index the table
 * directly, while lookups by name or by mirrored place search it and turn the row found back into
 * a Bone. Nothing here changes at run time.
 */
#include "art/people/skeleton.h"

#include <array>

namespace kestrow {
namespace {

using namespace skeleton;

/// Levels and rig tools look bones up by their full names.
constexpr std::string_view kBonePrefix = "mixamorig:";

struct Joint {
  std::string_view name;
  std::optional<Bone> parent;
  float x, y;
};

constexpr float kElbowHeight = kShoulderHeight - kUpperArm;

// Rows must stand in the order of the Bone enumerators; swapping two would give both bones the
// wrong name, parent and place without any error.
constexpr std::array<Joint, kBoneCount> kJoints{{
    {"Hips", {}, 0, kHipsHeight},
    {"LeftUpLeg", Bone::Hips, -kLegSpread, kLegHeight},
    {"LeftLeg", Bone::LeftUpLeg, -kLegSpread, kLegHeight - kThigh},
    {"LeftFoot", Bone::LeftLeg, -kLegSpread, kAnkleHeight},
    {"RightUpLeg", Bone::Hips, kLegSpread, kLegHeight},
    {"RightLeg", Bone::RightUpLeg, kLegSpread, kLegHeight - kThigh},
    {"RightFoot", Bone::RightLeg, kLegSpread, kAnkleHeight},
    {"Spine", Bone::Hips, 0, 0.7f},
    {"Spine1", Bone::Spine, 0, 0.8f},
    {"Spine2", Bone::Spine1, 0, 0.9f},
    {"LeftShoulder", Bone::Spine2, -0.08f, kShoulderHeight},
    {"LeftArm", Bone::LeftShoulder, -kShoulderSpread, kShoulderHeight},
    {"LeftForeArm", Bone::LeftArm, -kShoulderSpread, kElbowHeight},
    {"LeftHand", Bone::LeftForeArm, -kShoulderSpread, kElbowHeight - kForeArm},
    {"Neck", Bone::Spine2, 0, 1.08f},
    {"Head", Bone::Neck, 0, 1.15f},
    {"RightShoulder", Bone::Spine2, 0.08f, kShoulderHeight},
    {"RightArm", Bone::RightShoulder, kShoulderSpread, kShoulderHeight},
    {"RightForeArm", Bone::RightArm, kShoulderSpread, kElbowHeight},
    {"RightHand", Bone::RightForeArm, kShoulderSpread, kElbowHeight - kForeArm},
}};

const Joint& JointOf(Bone bone) { return kJoints.at(static_cast<size_t>(bone)); }

// Returns the first row that passes the test, or nothing when none does.
template <class Test>
std::optional<Bone> FindBone(Test test) {
  const auto found = std::ranges::find_if(kJoints, test);
  if (found == kJoints.end()) return {};
  return static_cast<Bone>(found - kJoints.begin());
}

}  // namespace

std::string BoneName(Bone bone) { return std::string(kBonePrefix).append(JointOf(bone).name); }

std::optional<Bone> BoneNamed(std::string_view shortName) {
  return FindBone([&](const Joint& joint) { return joint.name == shortName; });
}

std::optional<Bone> ParentBone(Bone bone) { return JointOf(bone).parent; }

// Twins are found by place, not by name: LeftArm at (-0.225, 1.01) matches the row at (0.225,
// 1.01). The exact comparison works because both sides use the same constants. A joint moved on
// one side alone has no match, and the empty result would be dereferenced.
Bone TwinBone(Bone bone) {
  return *FindBone(
      [&own = JointOf(bone)](const Joint& joint) { return joint.x == -own.x && joint.y == own.y; });
}

// Pass the right-hand bone; a left one comes back unchanged for Right.
Bone Sided(Bone rightBone, BodySide side) {
  return side == BodySide::Right ? rightBone : TwinBone(rightBone);
}

Vec3 RestPosition(Bone bone) { return {JointOf(bone).x, JointOf(bone).y, 0}; }

// For LeftForeArm this gives (0, -0.21, 0). The hips have no parent and keep their full position.
Vec3 RestOffset(Bone bone) {
  const std::optional<Bone> parent = ParentBone(bone);
  return RestPosition(bone) - (parent ? RestPosition(*parent) : Vec3());
}

std::vector<Vec3> RestPositions() {
  std::vector<Vec3> positions;
  for (const Joint& joint : kJoints) positions.emplace_back(joint.x, joint.y, 0);
  return positions;
}

}  // namespace kestrow
