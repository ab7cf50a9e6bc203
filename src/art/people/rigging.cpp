#include "art/people/rigging.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kestrow {
namespace {

using namespace skeleton;

struct Chain {
  Bone root, mid, tip;
  Vec3 bend;  ///< From the middle joint to the hint.
};

TwoBoneIk& AddIk(Figure& figure, const Chain& chain) {
  const std::string name = "Rig " + BoneName(chain.tip);
  Node& node = RigOf(figure).GetNode().AddChild(name);
  TwoBoneIk& ik = node.Add<TwoBoneIk>();
  ik.root = figure.BoneNode(chain.root);
  ik.mid = figure.BoneNode(chain.mid);
  ik.tip = figure.BoneNode(chain.tip);
  ik.target = node.AddChild(name + "_target", {.position = RestPosition(chain.tip)});
  ik.hint = node.AddChild(name + "_hint", {.position = RestPosition(chain.mid) + chain.bend});
  ik.targetRotationWeight = 0;
  return ik;
}

/// Of the right side or the middle. `reach` runs up from the joint; limits are Euler degrees.
struct Limb {
  Bone bone;
  float mass, radius, reach;
  Vec3 least, most;
};

const std::array kLimbs{
    Limb{Bone::Hips, 3, 0.15f, 0.06f, {}, {}},
    Limb{Bone::Spine1, 3, 0.16f, 0.24f, {-20, -25, -15}, {45, 25, 15}},
    Limb{Bone::Head, 2, 0.27f, 0.48f, {-30, -45, -20}, {30, 45, 20}},
    Limb{Bone::RightUpLeg, 1.5f, 0.08f, -kThigh, {-85, -20, -10}, {25, 20, 45}},
    Limb{Bone::RightLeg, 1, 0.075f, -kShin - kAnkleHeight, {0, -3, -3}, {120, 3, 3}},
    Limb{Bone::RightArm, 1, 0.06f, -kUpperArm, {-120, -40, 5}, {45, 40, 120}},
    Limb{Bone::RightForeArm, 0.8f, 0.06f, -kForeArm - 2 * kPalmReach, {-120, -3, -3}, {0, 3, 3}},
};

void AddLimb(Node& node, const Limb& limb, bool mirrored) {
  RigidBody* parent = node.FindUpwards<RigidBody>();
  node.Add<CapsuleCollider>(limb.radius, std::abs(limb.reach)).center = kUp * (limb.reach / 2);
  RigidBody& body = node.Add<RigidBody>();
  body.mass = limb.mass;
  body.isKinematic = true;
  if (limb.bone == Bone::Hips) return;
  RagdollJoint& joint = node.Add<RagdollJoint>(*parent);
  joint.minAngles = mirrored ? Vec3(limb.least.x, -limb.most.y, -limb.most.z) : limb.least;
  joint.maxAngles = mirrored ? Vec3(limb.most.x, -limb.least.y, -limb.least.z) : limb.most;
}

}  // namespace

Rig& RigOf(Figure& figure) {
  for (Node* child : figure.GetNode().Children()) {
    if (Rig* rig = child->Get<Rig>()) return *rig;
  }
  return figure.GetNode().AddChild("Rig 1").Add<Rig>();
}

TwoBoneIk& AddArmIk(Figure& figure, BodySide side) {
  return AddIk(figure, {Sided(Bone::RightArm, side),
                        Sided(Bone::RightForeArm, side),
                        Sided(Bone::RightHand, side),
                        {side == BodySide::Right ? 0.3f : -0.3f, -0.2f, -0.3f}});
}

TwoBoneIk& AddLegIk(Figure& figure, BodySide side) {
  return AddIk(figure, {Sided(Bone::RightUpLeg, side),
                        Sided(Bone::RightLeg, side),
                        Sided(Bone::RightFoot, side),
                        {0, 0.3f, 0.8f}});
}

AimConstraint& AddLookAt(Figure& figure, Node& target) {
  AimConstraint& aim = RigOf(figure).GetNode().AddChild("LookAt").Add<AimConstraint>();
  aim.bone = figure.BoneNode(Bone::Head);
  aim.sources = {{target}};
  aim.limit = 70;
  return aim;
}

void AddRagdoll(Figure& figure) {
  for (const Limb& limb : kLimbs) {
    AddLimb(figure.BoneNode(limb.bone), limb, false);
    if (TwinBone(limb.bone) != limb.bone) AddLimb(figure.BoneNode(TwinBone(limb.bone)), limb, true);
  }
}

void SetLimp(Figure& figure, bool limp) {
  figure.BodyAnimator().SetEnabled(!limp);
  RigOf(figure).SetEnabled(!limp);
  for (int i = 0; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    RigidBody* body = figure.BoneNode(bone).Get<RigidBody>();
    if (!body) continue;
    body->isKinematic = !limp;
    // A clip need not key every bone, and would leave the others where they fell.
    if (!limp) figure.BoneNode(bone).SetLocalPose({.position = RestOffset(bone)});
  }
}

}  // namespace kestrow
