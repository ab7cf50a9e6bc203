/*
 * Places rects on a canvas and checks where they end up in canvas units, by anchors alone and
 * under row, column and grid layouts. The canvas is 1080 by 1920 units until a test changes the
 * window, with its origin at the bottom left.
 */
#include "engine/frame/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/ui_tweens.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class UiLayout : public EngineFixture {
 protected:
  static Rect OnScreen(const Node& node) { return RectOf(node).ScreenRect(); }

  Node& canvas = AddCanvas(root, "Canvas");
};

TEST_F(UiLayout, AnchoredAndWorldPositionAreOneValue) {
  Node& node = AddRect(canvas, "A", {.anchors = anchor::kTopRight, .at = {-80, -20}, .size = {100, 40}});
  // The anchor is the corner at 1080, 1920, and the offset of -80, -20 counts from there.
  EXPECT_EQ(node.Position(), Vec3(1000, 1900, 0));

  node.SetPosition({900, 1800, 0});
  EXPECT_EQ(RectOf(node).AnchoredPosition(), Vec2(-180, -120));

  tween::MoveAnchored(RectOf(node), Axis::X, -80, 0.1f);
  RunSeconds(0.2f);
  // Only x is tweened, so y keeps the 1800 set before.
  EXPECT_EQ(node.Position(), Vec3(1000, 1800, 0));
}

TEST_F(UiLayout, RectsFollowTheScreenEvenWhileHidden) {
  Node& panel = AddRect(canvas, "Panel", Stretched({10, 20, 30, 40}));
  Node& corner = AddRect(panel, "Corner", {.anchors = anchor::kTopRight, .size = {50, 50}, .pivot = {1, 1}});
  canvas.SetActive(false);
  Screen::SetWindowPixels(600, 800);
  RunFrames();
  // A 600 by 800 window keeps the height at 1920 units and makes the width 1920 * 600 / 800 =
  // 1440. The insets are left, bottom, right and top, so the panel ends at 1440 - 30 and 1920 -
  // 40.
  EXPECT_EQ(OnScreen(panel), (Rect{{10, 20}, {1410, 1880}}));
  EXPECT_EQ(OnScreen(corner), (Rect{{1360, 1830}, {1410, 1880}}));
  EXPECT_EQ(RectOf(panel).OffsetMin(), Vec2(10, 20));
  EXPECT_EQ(RectOf(panel).OffsetMax(), Vec2(-30, -40));
}

TEST_F(UiLayout, ReparentingKeepsThePlaceOnScreenOrAtTheAnchor) {
  Node& small = AddRect(canvas, "Small", {.size = {200, 200}});
  const Placement inCorner{.anchors = anchor::kBottomLeft, .at = {10, 10}};
  Node& staying = AddRect(canvas, "Staying", inCorner);
  Node& moving = AddRect(canvas, "Moving", inCorner);
  staying.SetParent(small, Keep::WorldPose);
  moving.SetParent(small, Keep::LocalPose);
  EXPECT_EQ(staying.Position(), Vec3(10, 10, 0));
  // The new parent's bottom left corner is at 440, 860, and the kept offset adds 10 each way.
  EXPECT_EQ(moving.Position(), Vec3(450, 870, 0));
}

// The grid cannot know its rows before the column gives it a width, nor the list its height before
// the grid has its own. All of this has to settle within a single frame.
TEST_F(UiLayout, NestedLayoutsSettleInOneFrameAndFreezeWhenDisabled) {
  Node& list = AddRect(canvas, "List", {.anchors = anchor::kTop, .size = {320, 0}, .pivot = {0.5f, 1}});
  auto& column = list.Add<ColumnLayout>(LineOptions{.spacing = 5, .padding = AllRound(10), .stretch = true});
  list.Add<SizeFitter>(FitOptions{.height = true});
  Node& title = AddRect(list, "Title", {.size = {1, 40}});
  AddRect(list, "Hidden", {.size = {1, 500}}).SetActive(false);
  AddElement<OutsideLayout>(list, "Back", Stretched());
  Node& grid = AddElement<GridLayout>(list, "Grid", {}, GridOptions{.cell = {100, 50}}).GetNode();
  grid.Add<SizeFitter>(FitOptions{.height = true});
  for (int i = 0; i < 4; ++i) AddRect(grid, "Cell", {});

  RunFrames();
  // Inside the padding 300 units are left, room for three cells a row, so four cells make two rows
  // of 50. The height is 10 + 40 + 5 + 100 + 10 = 165; the hidden child and the one with
  // OutsideLayout add nothing, not even spacing.
  EXPECT_EQ(RectOf(list).Size(), Vec2(320, 165));
  EXPECT_EQ(OnScreen(title), (Rect{{390, 1870}, {690, 1910}}));
  EXPECT_EQ(OnScreen(grid.Child(3)), (Rect{{390, 1765}, {490, 1815}}));

  column.SetEnabled(false);
  title.SetPosition({1, 2, 0});
  RunFrames();
  // An enabled column would have put the title back in its slot.
  EXPECT_EQ(title.Position(), Vec3(1, 2, 0));
}

TEST_F(UiLayout, ARowAlignsItsChildrenInSpareRoom) {
  const LineOptions options{.spacing = 10, .align = {1, 0}};
  Node& row = AddElement<RowLayout>(canvas, "Row", Stretched(), options).GetNode();
  Node& first = AddRect(row, "First", {.size = {100, 30}, .pivot = {0, 1}});
  AddRect(row, "Second", {.size = {70, 90}});
  LayoutNow(row);
  // The children take 100 + 10 + 70 = 180 units, so the first starts at 1080 - 180 = 900. Its odd
  // pivot must not shift it.
  EXPECT_EQ(OnScreen(first), (Rect{{900, 0}, {1000, 30}}));
}

}  // namespace
}  // namespace kestrow
