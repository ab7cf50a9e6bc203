#include "minigames/common/hand_search/hand_drag_search.h"

#include "art/items/items.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "support/game/platform_fixture.h"

namespace kestrow::HandSearch {
namespace {

/// Hands at the origin that move a unit for every 100 screen units of drag, quickly, and two things to
/// find: a knife to the right and a phone to the left.
class HandDragSearchTest : public PlatformFixture {
 protected:
  HandDragSearchTest() {
    hands.Add<SphereCollider>(0.1f).isTrigger = true;
    search.Configure({.hands = {hands.AddChild("Left"), hands.AddChild("Right")},
                      .fillSpeed = 2,
                      .fillBarUI = AddHandSearchUI(AddCanvas(root, "Hud"), {.size = {100, 100}}),
                      .dragMovementData = {.dragObject = hands,
                                           .xMin = -2,
                                           .xMax = 2,
                                           .yMin = -1,
                                           .yMax = 1,
                                           .interpolationDivider = 100,
                                           .interpolationSpeed = 50}});
    search.foundItemTransform = root.AddChild("Shown", {.position = {0, 3, 0}});
    search.found.Add([this](SearchObject& thing) { found.push_back(thing.item->key); });
    search.searched.Add([this] { ++searched; });
  }

  SearchObject& AddThing(std::string_view key, Vec3 at) {
    Node& node = root.AddChild(std::string(key), {.position = at});
    node.tag = HandDragSearch::TargetTag;
    node.Add<BoxCollider>(Vec3(0.3f)).isTrigger = true;
    auto& thing = node.Add<SearchObject>();
    thing.item = &items::ItemNamed(key);
    return thing;
  }
  /// Drags the hands by so many units along x, and holds there.
  void DragBy(float units) {
    MoveTo(start + Vec2(units * 100, 0));
    RunSeconds(0.2f);
  }

  Node& hands = root.AddChild("Hands");
  HandDragSearch& search = hands.Add<HandDragSearch>();
  SearchObject& knife = AddThing("knife", {1, 0, 0});
  SearchObject& phone = AddThing("keys", {-1, 0, 0});
  const Vec2 start{540, 900};
  std::vector<std::string_view> found;
  int searched = 0;
};

TEST_F(HandDragSearchTest, AFullBarFindsTheThingEnteredWithTheFingerDownAndTheDecisionFollows) {
  search.StartHand({});
  RunFrames(2);
  Press(start);
  DragBy(1);
  EXPECT_TRUE(search.IsDetected());
  EXPECT_TRUE(search.settings.fillBarUI->panel->IsActive());
  RunSeconds(0.6f);
  EXPECT_THAT(found, testing::ElementsAre("knife"));
  EXPECT_EQ(searched, 0);
  EXPECT_FALSE(search.settings.hands[0]->IsActive());
  EXPECT_THAT(hands.Position(), IsNear({0, 0, 0})) << "the hands go back to where they started";
  RunSeconds(0.35f);
  EXPECT_EQ(searched, 1);
  EXPECT_THAT(knife.GetNode().Position(), IsNear({0, 3, 0}));
  Release();
  Press(start);
  DragBy(-1);
  RunSeconds(1);
  EXPECT_THAT(found, testing::ElementsAre("knife")) << "one find ends the search";
}

TEST_F(HandDragSearchTest, AThingComeUponWithTheFingerUpIsNotFilledForAndLeavingEmptiesTheBar) {
  search.StartHand({});
  RunFrames(2);
  knife.GetNode().SetPosition({});
  RunSeconds(1);
  EXPECT_FALSE(search.IsDetected());
  EXPECT_EQ(search.FillTimer(), 0);

  knife.GetNode().SetPosition({1, 0, 0});
  Press(start);
  DragBy(-1);
  RunSeconds(0.1f);
  EXPECT_GT(search.FillTimer(), 0);
  DragBy(0);
  EXPECT_EQ(search.FillTimer(), 0);
  EXPECT_FALSE(search.settings.fillBarUI->panel->IsActive());
  EXPECT_TRUE(found.empty());
}

// As the rules have it: once the finger has brought the hands onto a thing, the bar fills on with the finger
// lifted; and leaving a thing empties the bar but leaves the search marked as having come on one.
TEST_F(HandDragSearchTest, TheBarFillsOnWithTheFingerLiftedAndLeavingKeepsTheMark) {
  search.StartHand({});
  RunFrames(2);
  Press(start);
  DragBy(1);
  ASSERT_TRUE(search.IsDetected());
  DragBy(0);
  EXPECT_EQ(search.FillTimer(), 0);
  EXPECT_TRUE(search.IsDetected()) << "kept after leaving";

  DragBy(1);
  Release();
  RunFrames(1);
  EXPECT_TRUE(found.empty());
  RunSeconds(0.6f);
  EXPECT_THAT(found, testing::ElementsAre("knife")) << "filled with the finger up";
}

// The bar fills for the thing that the finger came on last, even while the hands rest on another.
TEST_F(HandDragSearchTest, RestingOnAnotherThingFillsOnForTheOneEnteredLast) {
  search.StartHand({});
  RunFrames(2);
  Press(start);
  DragBy(-1);
  Release();
  phone.GetNode().SetPosition({5, 0, 0});
  RunFrames(2);
  knife.GetNode().SetPosition({-1, 0, 0});
  RunSeconds(1);
  EXPECT_THAT(found, testing::ElementsAre("keys"));
}

// A thing's name and harm come from its item; one authored without an item is unnamed and harmless.
TEST_F(HandDragSearchTest, AThingNamesItsItemAndOneWithoutIsUnnamedAndHarmless) {
  EXPECT_TRUE(knife.GetIsDangerous());
  EXPECT_FALSE(phone.GetIsDangerous());
  auto& bare = root.AddChild("Bare").Add<SearchObject>();
  EXPECT_EQ(bare.GetItemName(), "");
  EXPECT_FALSE(bare.GetIsDangerous());
}

}  // namespace
}  // namespace kestrow::HandSearch
