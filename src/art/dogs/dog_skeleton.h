#pragma once

#include <array>
#include <optional>

#include "art/dogs/breed.h"

namespace kestrow {

/// Parents come before their children. The three bones of a leg all hang from the dog's own node, so that a
/// paw stays where it is put whatever the trunk does. At rest no bone is turned.
// clang-format off
enum class DogBone {
  Trunk, Tail, Neck, Head, Jaw, Eyes, LeftEar, RightEar,
  LeftForeThigh, LeftForeShin, LeftForePaw,
  RightForeThigh, RightForeShin, RightForePaw,
  LeftHindThigh, LeftHindShin, LeftHindPaw,
  RightHindThigh, RightHindShin, RightHindPaw,
};
// clang-format on
inline constexpr int kDogBoneCount = static_cast<int>(DogBone::RightHindPaw) + 1;

struct DogLeg {
  DogBone thigh, shin, paw;
  float side;  ///< -1 on the left.
  bool fore;
};
inline constexpr std::array<DogLeg, 4> kDogLegs{
    {{DogBone::LeftForeThigh, DogBone::LeftForeShin, DogBone::LeftForePaw, -1, true},
     {DogBone::RightForeThigh, DogBone::RightForeShin, DogBone::RightForePaw, 1, true},
     {DogBone::LeftHindThigh, DogBone::LeftHindShin, DogBone::LeftHindPaw, -1, false},
     {DogBone::RightHindThigh, DogBone::RightHindShin, DogBone::RightHindPaw, 1, false}}};

std::string DogBoneName(DogBone bone);
std::optional<DogBone> ParentBone(DogBone bone);

/// Where a breed's joints are at rest, in the dog's space.
class DogSkeleton {
 public:
  /// The usual skull's radii. The head is modelled round it, and then scaled by Breed::head.
  static inline const Vec3 kSkull{0.2f, 0.18f, 0.18f};
  static constexpr float kEyeLevel = 9;  ///< Degrees above the middle of the skull.

  explicit DogSkeleton(const Breed& breed);

  Vec3 operator[](DogBone bone) const { return joints_[static_cast<size_t>(bone)]; }
  const std::vector<Vec3>& Joints() const { return joints_; }
  Vec3 HeadCenter() const { return headCenter_; }
  /// The tip of the nose, before the head is scaled and from its middle.
  static Vec3 Nose(const Breed& breed) { return {0, -0.03f, 0.165f + 0.125f * breed.muzzle.y}; }

 private:
  void Place(DogBone bone, Vec3 joint) { joints_[static_cast<size_t>(bone)] = joint; }
  void PlaceHead(const Breed& breed);
  void PlaceLeg(const Breed& breed, const DogLeg& leg);

  std::vector<Vec3> joints_ = std::vector<Vec3>(kDogBoneCount);
  Vec3 headCenter_;
};

}  // namespace kestrow
