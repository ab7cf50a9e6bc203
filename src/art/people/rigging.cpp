/*
 * Gives a figure its IK for arms and legs, a head that follows a target, and a ragdoll. The
 * constraints hang below one Rig node, which is made when first needed; arms are copied from
 * patterns shared by the scene, while legs are built directly. AddRagdoll gives the bones
 * kinematic bodies that follow the animation, and SetLimp then switches the figure between
 * animation and physics.
 */
#include "art/people/rigging.h"

#include "art/people/rig_tools.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace kestrow {
namespace {

using namespace skeleton;

struct Chain {
  Bone root, mid, tip;
  Vec3 bend;  ///< From the middle joint to the hint.
};

std::string IkName(Bone tip) { return "Rig " + BoneName(tip); }

// Target and hint start from the rest positions of tip and middle joint. Each call adds a new
// node, whereas AddArmIk reuses the one it made before.
TwoBoneIk& AddIk(Figure& figure, const Chain& chain) {
  const std::string name = IkName(chain.tip);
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

constexpr std::string_view kArmPatterns = "ArmIkPatterns";

/// Where an arm's IK node, its target and its hint stand in a figure's rig: the target at the hand and the
/// hint behind and outside the elbow.
void AddArmPattern(Node& patterns, BodySide side) {
  const Bone tip = Sided(Bone::RightHand, side);
  const std::string name = IkName(tip);
  Node& node = patterns.AddChild(name);
  node.Add<TwoBoneIk>();
  node.AddChild(name + "_target", {.position = RestPosition(tip)});
  // Only x changes sign, so that the hint lies 0.3 outwards on either side.
  const Vec3 bend{side == BodySide::Right ? 0.3f : -0.3f, -0.2f, -0.3f};
  node.AddChild(name + "_hint", {.position = RestPosition(Sided(Bone::RightForeArm, side)) + bend});
}

/// The arms' IK of every figure is copied from these two patterns, kept out of sight in the figure's scene:
/// the left arm's first, then the right's.
TwoBoneIk& ArmPattern(Scene& scene, BodySide side) {
  Node* patterns = nullptr;
  // Found again by name among the scene's roots, so each scene makes its patterns once, when the
  // first arm asks for them.
  for (Node* root : scene.Roots()) {
    if (root->name == kArmPatterns) patterns = root;
  }
  if (!patterns) {
    patterns = &scene.AddRoot(std::string(kArmPatterns)).SetActive(false);
    for (const BodySide each : {BodySide::Left, BodySide::Right}) AddArmPattern(*patterns, each);
  }
  return patterns->Child(side == BodySide::Left ? 0 : 1).Require<TwoBoneIk>();
}

/// Of the right side or the middle. `reach` runs up from the joint; limits are Euler degrees.
struct Limb {
  Bone bone;
  float mass, radius, reach;
  Vec3 least, most;
};

// Parents must come before children, since AddLimb joins each limb to the nearest body above it.
// The hips come first and have no joint, so their limits stay empty.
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
  // Looked up before this node gets a body of its own, so that the search can only meet one
  // further up. Bones without a body are passed over.
  RigidBody* parent = node.FindUpwards<RigidBody>();
  // A negative reach hangs the capsule below the joint: the length takes its absolute value, while
  // the centre keeps the sign. The head, with 0.48, has its centre 0.24 above the joint.
  node.Add<CapsuleCollider>(limb.radius, std::abs(limb.reach)).center = kUp * (limb.reach / 2);
  RigidBody& body = node.Add<RigidBody>();
  body.mass = limb.mass;
  body.isKinematic = true;
  if (limb.bone == Bone::Hips) return;
  RagdollJoint& joint = node.Add<RagdollJoint>(*parent);
  // Mirroring negates the angles about y and z and swaps their ends, so that the least stays below
  // the most: the right thigh's z from -10 to 45 becomes -45 to 10 on the left. Bending about x is
  // the same on both sides.
  joint.minAngles = mirrored ? Vec3(limb.least.x, -limb.most.y, -limb.most.z) : limb.least;
  joint.maxAngles = mirrored ? Vec3(limb.most.x, -limb.least.y, -limb.least.z) : limb.most;
}

}  // namespace

// Looks at direct children only, which is where RigOf puts the rig.
Rig* FindRig(Node& node) {
  for (Node* child : node.Children()) {
    if (Rig* rig = child->Get<Rig>()) return rig;
  }
  return nullptr;
}

Rig& RigOf(Figure& figure) {
  Rig* rig = FindRig(figure.GetNode());
  return rig ? *rig : figure.GetNode().AddChild("Rig 1").Add<Rig>();
}

TwoBoneIk& AddArmIk(Figure& figure, BodySide side) {
  // Has to come before the copy, because the setter skips a human without a rig.
  Rig& rig = RigOf(figure);
  TwoBoneIk& pattern = ArmPattern(figure.GetNode().GetScene(), side);
  const PirkaRigSetter setter{.twoBonePatterns = {{side == BodySide::Left ? PirkaRigSetter::Side::LeftHand
                                                                          : PirkaRigSetter::Side::RightHand,
                                                   pattern}},
                              .humansToCopy = {figure.GetNode()}};
  setter.CopyTwoBonePattern();
  // The copy bears the pattern's name, which is how it is found here. Asking again for the same
  // arm gives back the same constraint with its target and hint at their starting places.
  TwoBoneIk& arm = rig.GetNode().Named(pattern.GetNode().name).Require<TwoBoneIk>();
  arm.targetRotationWeight = 0;
  return arm;
}

TwoBoneIk& AddLegIk(Figure& figure, BodySide side) {
  // The hint lies in front of the knee, where an elbow's lies behind, so the two joints bend
  // opposite ways.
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

// Call it once per figure, as each call adds bodies and joints. A left limb is made straight after
// its right twin, so both thighs have bodies before either shin looks for its parent; a bone that
// is its own twin gets just one.
void AddRagdoll(Figure& figure) {
  for (const Limb& limb : kLimbs) {
    AddLimb(figure.BoneNode(limb.bone), limb, false);
    if (TwinBone(limb.bone) != limb.bone) AddLimb(figure.BoneNode(TwinBone(limb.bone)), limb, true);
  }
}

void SetLimp(Figure& figure, bool limp) {
  // Animator and rig would otherwise go on writing the bones that physics is moving.
  figure.BodyAnimator().SetEnabled(!limp);
  RigOf(figure).SetEnabled(!limp);
  for (int i = 0; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    RigidBody* body = figure.BoneNode(bone).Get<RigidBody>();
    // Bones without a body are left alone, so a figure that never had AddRagdoll just stops in its
    // present pose when limp.
    if (!body) continue;
    body->isKinematic = !limp;
    // A clip need not key every bone, and would leave the others where they fell.
    if (!limp) figure.BoneNode(bone).SetLocalPose({.position = RestOffset(bone)});
  }
}

}  // namespace kestrow
