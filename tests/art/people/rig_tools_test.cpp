/*
 * Tests the tools that find nodes by name and copy poses and arm rigs from one figure to another.
 * PirkaRigSetter takes a pattern, a two-bone IK with a target and a hint below it, and copies it
 * into the rig of each listed figure that has one, wired to that figure's own bones.
 * TransformSetter copies local values from one tree to others, matching children by name. AddArmIk
 * builds its rigs from a pattern as well, one that the scene shares.
 */
#include "art/people/rig_tools.h"

#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using Side = PirkaRigSetter::Side;

using RigTools = EngineFixture;

TEST_F(RigTools, TheArmsBoneNamesAreTheSkeletons) {
  Figure& figure = AddCivilian(root, 0);
  const PirkaRigSetter setter;
  struct Row {
    Side side;
    Bone root, mid, tip;
  };
  for (const Row row : {Row{Side::LeftHand, Bone::LeftArm, Bone::LeftForeArm, Bone::LeftHand},
                        Row{Side::RightHand, Bone::RightArm, Bone::RightForeArm, Bone::RightHand}}) {
    // The setter finds bones by these names alone, so renaming a bone in the skeleton without
    // changing them here would leave an arm unwired.
    const PirkaRigSetter::RigHierarchy& names = setter._rigNames.at(row.side);
    EXPECT_EQ(names.root, BoneName(row.root));
    EXPECT_EQ(PirkaRigSetter::FindDeepChild(figure.GetNode(), names.root), &figure.BoneNode(row.root));
    EXPECT_EQ(PirkaRigSetter::FindDeepChild(figure.GetNode(), names.mid), &figure.BoneNode(row.mid));
    EXPECT_EQ(PirkaRigSetter::FindDeepChild(figure.GetNode(), names.tip), &figure.BoneNode(row.tip));
  }
}

TEST_F(RigTools, TheDeepSearchTakesTheShallowestMatchAndTheTransformSearchTheFirstActiveInOrder) {
  Node& deep = root.AddChild("Branch").AddChild("Twig").AddChild("Leaf");
  Node& hidden = root.AddChild("Hidden");
  Node& shallow = hidden.AddChild("Leaf");
  hidden.SetActive(false);
  // The leaf below Hidden is two levels down and the one below Twig three, so searching level by
  // level meets the hidden one first.
  EXPECT_EQ(PirkaRigSetter::FindDeepChild(root, "Leaf"), &shallow) << "inactive ones count";
  // The search begins with the node it is given, so that node can be its own match.
  EXPECT_EQ(PirkaRigSetter::FindDeepChild(root, "Root"), &root);
  EXPECT_EQ(PirkaRigSetter::FindDeepChild(root, "Bark"), nullptr);
  EXPECT_EQ(TransformSetter::FindChildren(root, "Leaf"), &deep);
  hidden.SetActive(true);
  // Now both leaves are active, and the deeper one still wins because Branch was added before
  // Hidden.
  EXPECT_EQ(TransformSetter::FindChildren(root, "Leaf"), &deep) << "depth first, in order";
}

TEST_F(RigTools, TheTransformSetterCopiesTheFlaggedValuesDownToNamesThatEachTargetHas) {
  // The scale of 2 would show in world positions, so the expected values below hold only if local
  // ones are copied.
  Node& main = root.AddChild("Main", {.position = {1, 2, 3}, .euler = {0, 90, 0}, .scale = Vec3(2)});
  main.AddChild("Arm", {.position = {4, 0, 0}}).AddChild("Hand", {.position = {0, 5, 0}, .scale = Vec3(3)});
  Node& alike = root.AddChild("Alike");
  // Sleeve has no counterpart in the main tree: Arm must be found further down, not just among the
  // direct children.
  Node& hand = alike.AddChild("Sleeve").AddChild("Arm").AddChild("Hand");
  Node& other = root.AddChild("Other");
  Node& otherHand = other.AddChild("Hand");
  const TransformSetter setter{.mainTransform = main,
                               .subTransforms = {alike, other},
                               .setChildrens = true,
                               .setPosition = true,
                               .setScale = true};
  setter.SetSelectedOptions();

  EXPECT_THAT(alike.LocalPosition(), IsNear({1, 2, 3}));
  EXPECT_THAT(other.LocalScale(), IsNear(Vec3(2)));
  EXPECT_THAT(alike.LocalEuler(), IsNear({0, 0, 0})) << "rotation was not asked for";
  EXPECT_THAT(hand.Parent()->LocalPosition(), IsNear({4, 0, 0}));
  EXPECT_THAT(hand.LocalPosition(), IsNear({0, 5, 0}));
  EXPECT_THAT(hand.LocalScale(), IsNear(Vec3(3)));
  // The walk follows the main tree, so a name that is not found ends that branch, even though
  // Other has a Hand of its own.
  EXPECT_THAT(otherHand.LocalPosition(), IsNear({0, 0, 0})) << "no \"Arm\" there, so nothing below it";
}

// Sets up one pattern, a figure with a rig and a figure without. The members are initialised in
// the order in which they are declared, so the setter, which refers to the pattern and both
// figures, has to come after them.
class PatternCopies : public RigTools {
 protected:
  PatternCopies() {
    pattern.GetNode().SetLocalPose({.position = {0, 0.1f, 0}});
    pattern.GetNode().AddChild("Grip", {.position = {0.3f, 1, 0.2f}, .euler = {0, 0, 30}});
    pattern.GetNode().AddChild("Elbow", {.position = {0.4f, 0.8f, -0.3f}});
    // Asking for the rig gives this figure one; the bare figure is never asked, and so goes
    // without.
    RigOf(rigged);
  }

  Node& RigNode() { return RigOf(rigged).GetNode(); }

  TwoBoneIk& pattern = root.AddChild("Patterns").AddChild("RightGrab").Add<TwoBoneIk>();
  Figure& rigged = AddCivilian(root, 1);
  Figure& bare = AddCivilian(root, 2);
  PirkaRigSetter setter{.twoBonePatterns = {{Side::RightHand, pattern}},
                        .humansToCopy = {bare.GetNode(), rigged.GetNode()}};
};

TEST_F(PatternCopies, ACopyWiresTheArmAndCopyingAgainReusesItsObjects) {
  RigNode().SetLocalPose({.position = {5, 5, 5}});
  setter.CopyTwoBonePattern();
  Node& copy = RigNode().Named("RightGrab");
  const TwoBoneIk& ik = copy.Require<TwoBoneIk>();
  EXPECT_THAT(RigNode().LocalPosition(), IsNear({0, 0, 0})) << "the rig is put back at the figure's feet";
  EXPECT_EQ(ik.root.Get(), &rigged.BoneNode(Bone::RightArm));
  EXPECT_EQ(ik.mid.Get(), &rigged.BoneNode(Bone::RightForeArm));
  EXPECT_EQ(ik.tip.Get(), &rigged.BoneNode(Bone::RightHand));
  // The pattern's children take their roles in the copy: Grip becomes the target and Elbow the
  // hint, with their local poses.
  EXPECT_EQ(ik.target->name, "Grip");
  EXPECT_THAT(ik.target->LocalPosition(), IsNear({0.3f, 1, 0.2f}));
  EXPECT_THAT(ik.target->LocalEuler(), IsNear({0, 0, 30}));
  EXPECT_THAT(ik.hint->LocalPosition(), IsNear({0.4f, 0.8f, -0.3f}));
  EXPECT_THAT(copy.LocalPosition(), IsNear({0, 0.1f, 0}));
  EXPECT_EQ(bare.GetNode().Find<TwoBoneIk>(Among::All), nullptr) << "no rig, no copy";

  // The pattern is changed between the two copies, so the second has to bring the new position
  // into the objects already there, and not merely leave them alone.
  pattern.GetNode().Child(0).SetLocalPosition({0, 2, 0});
  setter.CopyTwoBonePattern();
  EXPECT_EQ(RigNode().ChildCount(), 1);
  // The same address as before: references to the IK taken after the first copy stay good through
  // the second.
  EXPECT_EQ(&RigNode().Named("RightGrab").Require<TwoBoneIk>(), &ik);
  EXPECT_EQ(copy.ChildCount(), 2);
  EXPECT_THAT(ik.target->LocalPosition(), IsNear({0, 2, 0}));

  setter.ClearRigs();
  // The copies are gone from the rig by now, so neither copy nor ik may be read from here on.
  EXPECT_EQ(RigNode().ChildCount(), 0);
}

TEST_F(RigTools, ArmIkIsACopyOfTheScenesArmPattern) {
  Figure& first = AddCivilian(root, 0);
  // The second figure stands 3 to the side, while the expected positions below take no account of
  // it: targets and hints are placed relative to the figure's rig.
  Figure& second = AddCivilian(root, 1, {.position = {3, 0, 0}});
  const TwoBoneIk& left = AddArmIk(first, BodySide::Left);
  const TwoBoneIk& right = AddArmIk(second, BodySide::Right);
  AddArmIk(second, BodySide::Left);

  EXPECT_EQ(left.tip.Get(), &first.BoneNode(Bone::LeftHand));
  EXPECT_EQ(left.root.Get(), &first.BoneNode(Bone::LeftArm));
  EXPECT_THAT(left.target->LocalPosition(), IsNear(RestPosition(Bone::LeftHand)));
  // The hint lies outwards, below and behind the resting elbow, which is the way the arm should
  // bend.
  EXPECT_THAT(right.hint->LocalPosition(),
              IsNear(RestPosition(Bone::RightForeArm) + Vec3(0.3f, -0.2f, -0.3f)));
  // With no weight on rotation, the target places the hand but does not turn it.
  EXPECT_EQ(right.targetRotationWeight, 0);
  EXPECT_EQ(right.GetNode().Parent(), &RigOf(second).GetNode());
  EXPECT_EQ(RigOf(second).GetNode().ChildCount(), 2);
  const auto patterns = std::ranges::count_if(root.GetScene().Roots(), [](Node* node) {
    // The figures' own IKs are found below the active root, which this condition leaves out. Three
    // arms were added, yet just one inactive root may hold patterns.
    return node->Find<TwoBoneIk>(Among::All) && !node->IsActive();
  });
  EXPECT_EQ(patterns, 1) << "one hidden set for the scene";
}

}  // namespace
}  // namespace kestrow
