/*
 * Checks the floor grids, the path finder and the helper functions by exact results worked out
 * from small inputs. Both grids take cells from a world position's x and z, ignore its height and
 * round down, so that points before the origin get negative cells. The finder's paths are compared
 * cell by cell, which pins its choice among several ways and not just the length.
 */
#include "minigames/common/grid/floor_grid.h"
#include "minigames/common/grid/vorn_helpers.h"
#include "minigames/common/grid/vorn_pathfinding.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using namespace Vorn_Helpers;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using GridTest = EngineFixture;

TEST_F(GridTest, MapsTheFloorToCellsAndIgnoresWhatLiesOutside) {
  Vorn_Grid<int> grid(3, 2, 2, {10, 1, 20}, [](auto&, int x, int y) { return 10 * x + y + 1; });
  std::vector<GridCell> changes;
  grid.OnGridValueChanged.Add([&](auto&, GridCell cell) { changes.push_back(cell); });

  // (19.99 - 20) / 2 is just below 0 and must go down to -1; cutting off the fraction would give
  // row 0, inside the grid.
  EXPECT_EQ(grid.GetXY({12, 99, 19.99f}), GridCell(1, -1));
  EXPECT_EQ(grid.GetWorldPosition(2, 1), Vec3(14, 1, 22));
  EXPECT_EQ(grid.GetValue({15, 0, 23}), 22);
  // Row 2 is past the last row. With the columns stored one after another its index would be 0 * 2
  // + 2, where cell (1, 0) keeps 11, so each coordinate has to be checked by itself.
  EXPECT_EQ(grid.GetValue(0, 2), 0) << "not the next column's first";

  grid.SetValue(3, 0, 7);
  grid.SetValue({12, 0, 22}, 7);
  EXPECT_EQ(grid.GetValue(1, 1), 7);
  EXPECT_THAT(changes, ElementsAre(GridCell(1, 1)));
  EXPECT_THAT(logged, Contains(HasSubstr("Mouse Position: ")));
}

// The boarding puzzle's floor: column 0 centred on x = 0, and rows further apart than columns.
TEST(FloorGridTest, RowsMayLieFurtherApartThanColumnsAndABorderBelongsToTheHigherCell) {
  const FloorGrid floor{.origin = {-0.5f, 0, 0}, .size = {1, 1.25f}};
  EXPECT_EQ(floor.Corner({2, 3}), Vec3(1.5f, 0, 3.75f));
  EXPECT_EQ(floor.Center({2, 3}), Vec3(2, 0, 4.375f));
  EXPECT_EQ(floor.CellOf({2.49f, 7, 3.75f}), GridCell(2, 3));
  EXPECT_EQ(floor.CellOf({2.5f, 0, 3.74f}), GridCell(3, 2));
  EXPECT_EQ(floor.CellOf({-0.6f, 0, -0.1f}), GridCell(-1, -1));
}

TEST(PathfindingTest, FindsTheWayThatItsOvershootingEstimateLeadsTo) {
  // The third case shows the estimate's effect: the way along row 0 takes 5 steps, yet the finder
  // returns one of 7. The later ones fix the edges: a blocked start still works, while a blocked
  // goal, one whose two neighbours are blocked and one outside the 4 by 4 grid give an empty path.
  const struct {
    std::vector<GridCell> blocked;
    GridCell start, end;
    std::string path;
  } cases[] = {
      {{}, {2, 2}, {2, 2}, "2,2 "},
      {{}, {0, 0}, {3, 3}, "0,0 1,0 2,0 3,0 3,1 3,2 3,3 "},
      {{{1, 1}, {1, 2}}, {3, 0}, {0, 2}, "3,0 3,1 3,2 2,2 2,3 1,3 0,3 0,2 "},
      {{{0, 0}}, {0, 0}, {1, 0}, "0,0 1,0 "},
      {{{1, 0}}, {0, 0}, {1, 0}, ""},
      {{{2, 3}, {3, 2}}, {0, 0}, {3, 3}, ""},
      {{}, {0, 0}, {4, 0}, ""},
  };
  for (const auto& [blocked, start, end, expected] : cases) {
    Vorn_Pathfinding finder(4, 4);
    for (const GridCell cell : blocked) finder.GetNode(cell.x, cell.y)->SetIsWalkable(false);
    finder.FindPath(3, 1, 0, 3);  // Must leave no trace.
    std::string path;
    for (const Vorn_PathNode* node : finder.FindPath(start.x, start.y, end.x, end.y))
      path += node->ToString() + " ";
    EXPECT_EQ(path, expected);
  }
}

TEST(PathfindingTest, CostsWrapRoundAndWorldPathsRunThroughCentres) {
  Vorn_Pathfinding finder(4, 4, {-4, 1, -4});
  finder.FindPath(0, 0, 3, 3);
  // 2,700,000,000 is too large for a 32-bit int and comes out less 2^32.
  EXPECT_EQ(finder.GetNode(0, 0)->hCost, -1'594'967'296);
  EXPECT_THAT(finder.FindPath({-3.9f, 0, -2.1f}, {-0.1f, 5, -4}),
              ElementsAre(Vec3(-3, 1, -3), Vec3(-1, 1, -3)));
  EXPECT_THAT(finder.FindPath({0, 0, 0}, {0, 0, 4}), IsEmpty());
}

TEST(GridHelpersTest, WritesAndReadsColours) {
  EXPECT_EQ(GetColorFromString("FF8000"), Rgb(0xff8000));
  EXPECT_EQ(GetColorFromString("FF800080"), Rgb(0xff8000, 128 / 255.0f));
  // 0.04 * 255 is 10.2, written 0A, and 0.5 * 255 is 127.5, rounded up to 80 in hex.
  EXPECT_EQ(GetStringFromColorWithAlpha({1, 0.04f, 0, 0.5f}), "FF0A0080");
  for (const char* bad : {"FF80", "FF80G0"})
    EXPECT_THROW(GetColorFromString(bad), std::invalid_argument) << bad;
}

TEST(GridHelpersTest, TurnsByWholeDegreesAndAppendsQuads) {
  for (const auto& [asked, degrees] : {std::pair{-0.5f, 0}, {359.5f, 0}, {-90, 270}, {1.5f, 2}})
    EXPECT_EQ(GetQuaternionEuler(asked), AngleAxis(degrees, kUp)) << asked;

  Mesh mesh = CreateMesh({}, 0, {2, 2, 2}, {0, 0}, {1, 1});
  AddToMesh(mesh, {10, 0, 0}, 0, {4, 0, 2}, {0, 0}, {1, 1});
  EXPECT_THAT(mesh.vertices.at(0).position, IsNear({1, 1, -1}));
  EXPECT_THAT(mesh.vertices.at(4).position, IsNear({8, 1, 0}));
  EXPECT_EQ(mesh.vertices.at(4).uv, Vec2(0, 1));
  EXPECT_EQ(mesh.triangles.at(3).b, 7u);
}

TEST_F(GridTest, ThePointerLandsOnTheFloorBelowItAndTextLiesFaceUp) {
  auto& camera = root.AddChild("Camera", {{5, 30, 0}, {90, 0, 0}}).Add<Camera>();
  camera.orthographic = true;
  MoveTo(camera.WorldToScreen({6, 0, -2}));
  EXPECT_THAT(GetMouseWorldPosition(), IsNear({6, 0, -2}));
  EXPECT_THAT(GetDirToMouse({6, 0, 3}), IsNear(-kForward));

  // The parent's turn of 40 degrees must not reach the text, whose top points along the world's
  // forward axis.
  const Label& text = CreateWorldText(root.AddChild("Turned", {.euler = {0, 40, 0}}), "12");
  EXPECT_THAT(text.GetNode().Up(), IsNear(kForward));
  EXPECT_FALSE(text.Overflows());
}

}  // namespace
}  // namespace kestrow
