#pragma once

#include "art/model/model.h"
#include "art/people/head_shape.h"
#include "art/people/outfit.h"
#include "art/people/skeleton.h"

namespace kestrow {

/// A piece of cloth that lies on the trunk. Angles are degrees from the breastbone towards the right side.
struct Patch {
  Vec2 heights;  ///< Of its bottom and its top.
  Vec2 span{0, 360};
  std::optional<Vec2> topSpan;  ///< Where that differs: a V neck, a sash.
  float lift = 0.007f;
  bool padded = false;  ///< Its upper and lower edges curve down to the body.
};

/// A piece that hangs from the hips and swings with the thighs.
struct Skirt {
  float hem = 0.36f;  ///< Its height.
  float flare = 0.06f;
  float gap = 0;  ///< Degrees left open on each side of the front.
};

inline BoneWeights Between(Bone first, Bone second, float blend) {
  return {.bones = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)}, .blend = blend};
}

/// Fits things to one body: whatever is added to the groups that it hands out moves with the right bones.
class Tailor {
 public:
  static constexpr float kCrotch = 0.49f, kWaist = 0.68f, kNape = 1.115f;  // Heights on the trunk.

  Tailor(Model& model, const Outfit& outfit) : outfit(outfit), physique(outfit.physique), model_(model) {}

  /// In the figure's space, bending with the spine.
  Model& Trunk();
  /// Standing on the trunk, with +z pointing out of it.
  Model& OnTrunk(float around, float height, float lift = 0);
  Model& AddPatch(const Patch& patch, Color color);
  Model& AddSkirt(const Skirt& skirt, Color color);
  Vec3 TrunkPoint(float around, float height, float lift = 0) const;

  /// At the middle of the head.
  Model& Head();
  /// Standing on the head (see head::Point), with +z pointing out of it.
  Model& OnHead(float around, float up, float lift = 0);
  /// The skull from `edge(around)` degrees to the crown, or else to the chin, padded to `thickness`.
  Model& AddShell(std::function<float(float)> edge, float thickness, Color color, bool toCrown = true);

  /// At the joint of a right-hand bone, and mirrored onto its twin.
  Model& Pair(Bone rightBone);
  /// Radii of the limbs further down.
  float Elbow() const { return physique.arm * 0.58f + 0.023f; }
  float Wrist() const { return physique.arm * 0.42f + 0.027f; }
  float Knee() const { return physique.leg * 0.86f; }

  const Outfit& outfit;
  const Physique& physique;

 private:
  Model& model_;
};

}  // namespace kestrow
