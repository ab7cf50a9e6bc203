/*
 * Runs one MenAdder over two figures and checks both the node tree it leaves and the path of a
 * hit. Configure supplies the hit manager and the recipe for the cuffs before AddMen wraps anyone.
 * The first figure shows the wrapping, the second that a rig already there is not doubled. The
 * last part plays a clip on the first man's animator, whose event must reach the hit manager.
 */
#include "minigames/common/arrest/men_adder.h"

#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using MenAdderTest = PlatformFixture;

TEST_F(MenAdderTest, EachManGoesIntoAHolderOfHisNameBesideHisCuffsAndRelaysHisHits) {
  // The parent is moved and turned so that a man who merely kept his local numbers would land
  // elsewhere and fail the check of his world position.
  Node& suspects = root.AddChild("Suspects", {.position = {0, 0, 5}, .euler = {0, 90, 0}});
  auto& adder = suspects.Add<MenAdder>();
  auto& resister = root.AddChild("Resister").Add<ResisterHitManager>();
  adder.Configure({.hitManager = resister,
                   .KelepceRef = {.name = "Cuffs",
                                  .pose = {.position = {0, 0.7f, -0.25f}},
                                  .build = [](Node& cuffs) { cuffs.AddChild("Ring"); }}});
  Figure& man = AddCivilian(root, 3, {.position = {2, 0, 1}});
  const Vec3 standsAt = man.GetNode().Position();
  adder.AddMen(std::vector<Handle<Node>>{man.GetNode()});

  Node& holder = *man.GetNode().Parent();
  EXPECT_EQ(holder.Parent(), &suspects);
  EXPECT_EQ(holder.name, man.GetNode().name);
  EXPECT_THAT(holder.LocalPosition(), IsNear({0, 0, 0}));
  EXPECT_THAT(man.GetNode().Position(), IsNear(standsAt)) << "kept where he stood";
  Node& cuffs = holder.Named("Cuffs");
  EXPECT_EQ(cuffs.Parent(), &holder);
  EXPECT_THAT(cuffs.LocalPosition(), IsNear({0, 0.7f, -0.25f}));
  EXPECT_EQ(cuffs.ChildCount(), 1);
  EXPECT_EQ(man.GetNode().Named("Rig 1").Parent(), &man.GetNode());
  EXPECT_NE(man.GetNode().Named("Rig 1").Get<Rig>(), nullptr);
  // Counted before the second AddMen, so that the later comparison shows that call left the first
  // man alone.
  const int children = man.GetNode().ChildCount();
  Figure& rigged = AddCivilian(root, 4);
  RigOf(rigged);
  const int riggedChildren = rigged.GetNode().ChildCount();
  adder.AddMen(std::vector<Handle<Node>>{rigged.GetNode()});
  EXPECT_EQ(rigged.GetNode().ChildCount(), riggedChildren) << "a rigged man keeps his one rig";
  EXPECT_EQ(man.GetNode().ChildCount(), children);

  MenEvent& relay = man.GetNode().Require<MenEvent>();
  EXPECT_EQ(relay.hitManager.Get(), &resister);
  resister.Init(
      man.BodyAnimator(), [] {}, [] {});
  relay.Relay(man.BodyAnimator());  // A second ask adds no second listener.
  // The knife's blow, as the suspect's attack clip marks it: one pass, one hit.
  const Clip stab{.events = {{0.25f, "Hit"}}};
  man.BodyAnimator().SetGraph(AnimationGraph({{.name = "Stab", .clip = stab}}));
  // One step carries the clip past its event at 0.25; a doubled listener would make the count 2.
  man.BodyAnimator().Advance(0.5f);
  EXPECT_EQ(resister.HitCount(), 1);
}

}  // namespace
}  // namespace kestrow
