#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

/// One weight for all the constraints on its node and below it. Disabled, it counts as 0.
class Rig final : public Component {
 public:
  float weight = 1;
};

/// Bends bones after the animators have posed them, anew in every frame. It may sit on any node.
class Constraint : public Component {
 public:
  float weight = 1;  ///< 0 leaves the pose alone.

  /// In [0, 1], with the nearest Rig's weight multiplied in.
  float EffectiveWeight() const;

 private:
  friend class AnimationSystem;

  void OnEnable() final;
  void OnDisable() final;

  /// The bone nearest the root; null while it is not wired.
  virtual const Node* FirstBone() const = 0;
  virtual void Solve(float strength) = 0;
};

/// Brings a hand or a foot to a target by bending the limb's two bones. Out of reach, the limb points at it.
class TwoBoneIk final : public Constraint {
 public:
  Handle<Node> root;  ///< The shoulder or hip.
  Handle<Node> mid;   ///< The elbow or knee.
  Handle<Node> tip;
  Handle<Node> target;
  Handle<Node> hint;  ///< Optional: `mid` points towards it.
  float targetPositionWeight = 1;
  float targetRotationWeight = 1;  ///< How far `tip` takes the target's rotation.
  float hintWeight = 1;

 private:
  const Node* FirstBone() const override { return root.Get(); }
  void Solve(float strength) override;
  Vec3 BendDirection(Vec3 reach, float strength) const;
};

/// Turns a bone, by the shortest way from its animated pose, to point at its sources.
class AimConstraint final : public Constraint {
 public:
  struct Source {
    Handle<Node> node;
    float weight = 1;  ///< Weights that add up to less than 1 leave the remainder to the animation.
  };

  Handle<Node> bone;
  std::vector<Source> sources;
  Vec3 aimAxis = kForward;  ///< In the bone's own axes.
  /// When set, the axis that turns to the sources is this node's forward as posed, each time, in place of
  /// `aimAxis`: a gun in the hand of a bent arm, whose way out of the bone changes with the clip.
  Handle<Node> aimBy;
  Vec3 offset;        ///< Euler degrees added after aiming.
  float limit = 180;  ///< The most degrees that it turns the bone to either side.

 private:
  const Node* FirstBone() const override { return bone.Get(); }
  void Solve(float strength) override;
};

}  // namespace kestrow
