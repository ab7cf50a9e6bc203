/*
 * Runs the scene helpers on three children of the root, a, b and c, and compares what stays
 * visible. The outcome is read through one string that joins the names of the active nodes in
 * child order, so "ac" means that b is off. The steps of the first test build on each other, each
 * starting from the state its predecessor left.
 */
#include "core/util/scene/activation.h"
#include "core/util/scene/component_copy.h"
#include "core/util/scene/home_hooks.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class SceneHelpersTest : public EngineFixture {
 protected:
  std::string Shown() const {
    std::string names;
    for (const Handle<Node>& node : nodes) names += node->IsActive() ? node->name : "";
    return names;
  }

  std::vector<Handle<Node>> nodes{root.AddChild("a"), root.AddChild("b"), root.AddChild("c")};
};

TEST_F(SceneHelpersTest, SetsOfNodesAreSwitched) {
  SetMainPageObjects& switcher = root.Add<SetMainPageObjects>();
  switcher.shouldActive = {nodes[0], nodes[1]};
  switcher.shouldPassive = {nodes[1]};
  // The third step leaves all nodes off, so the switcher must itself turn on a and b; b is in both
  // its lists and ends off, which gives "a". Indices 3 and -1 match no node and close all three.
  const std::pair<Action, std::string> steps[] = {{[&] { SenkHelper::OpenOne(nodes, 1); }, "b"},
                                                  {[&] {
                                                     SenkHelper::OpenArray(nodes, {2, 0});
                                                   },
                                                   "ac"},
                                                  {[&] { SenkHelper::OpenOne(nodes, 3); }, ""},
                                                  {[&] { switcher.SetMainPageObjectsMethod(); }, "a"},
                                                  {[&] { QivUtils::SetChildrenStatus(root, true); }, "abc"},
                                                  {[&] { SenkHelper::OpenOne(nodes, -1); }, ""}};
  for (const auto& [step, shown] : steps) {
    step();
    EXPECT_EQ(Shown(), shown);
  }
  // OpenOne takes 3 as "none", but OpenArray throws for an index past the end.
  EXPECT_THROW(SenkHelper::OpenArray(nodes, {3}), std::out_of_range);
}

TEST_F(SceneHelpersTest, SwitchingIsTraced) {
  nodes[0]->Add<EnableDisableCheck>();
  nodes[0]->SetActive(false);
  EXPECT_THAT(logged, testing::ElementsAre("a Enabled", "a Disabled"));
}

struct Waypoint : Component {
  int order = 0;
};
struct CoverPoint : Waypoint {};

TEST_F(SceneHelpersTest, OnlyAComponentOfTheExactTypeIsCopied) {
  Waypoint& plain = nodes[0]->Add<Waypoint>();
  // Held as a Waypoint, so its static type equals that of plain and just the runtime type tells
  // them apart.
  Waypoint& special = nodes[0]->Add<CoverPoint>();
  plain.order = special.order = 4;
  // The source is disabled before the copy is made, so a running copy shows that this state is not
  // carried over.
  plain.SetEnabled(false);

  const Waypoint* copy = MHelper::AddComponent(*nodes[1], plain);
  EXPECT_EQ(copy->order, 4);
  EXPECT_EQ(&copy->GetNode(), nodes[1].Get());
  EXPECT_TRUE(copy->IsRunning());
  EXPECT_EQ(MHelper::AddComponent(*nodes[2], special), nullptr);
  // The refused copy still leaves a Waypoint on the node, with its default order and not the 4 of
  // the source.
  EXPECT_EQ(nodes[2]->Require<Waypoint>().order, 0);
}

struct Shell : Component, LevelStatus, HomeCover {
  bool IsLevelPlaying() const override { return playing; }
  void SetPopupIsOpen(bool isOpen) override { covered = isOpen; }

  bool playing = false;
  bool covered = false;
};

TEST_F(SceneHelpersTest, TheHomeHooksFollowAndTellTheShell) {
  Shell& shell = root.Add<Shell>();
  HomeLayoutCheck& check = root.Add<HomeLayoutCheck>();
  check.homeLayout = nodes[0];
  check.levels = shell;
  RunFrames(40);
  EXPECT_EQ(Shown(), "abc");
  shell.playing = true;
  // Node a is hidden within 31 frames of the level starting to play; the 40 idle frames before
  // left it alone.
  RunFrames(31);
  EXPECT_EQ(Shown(), "bc");

  AnimationEvent& event = root.Add<AnimationEvent>();
  event.home = shell;
  event.OnAnimationEnd();
  EXPECT_TRUE(shell.covered);
}

}  // namespace
}  // namespace kestrow
