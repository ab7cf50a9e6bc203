/*
 * Tests the grid debugging tools: mesh building, heat map overlays, the step-by-step view of a
 * path search, a mouse and keyboard harness, and ray and sphere casts. A grid's values become
 * quads whose u coordinate carries the value, and the tests read those quads back from the mesh. A
 * path search reports its steps through events; they are recorded as snapshots and painted later,
 * one by one. Input is queued first and takes effect in the next frame run.
 */
#include "debug/grid/heat_map_visuals.h"
#include "debug/grid/pathfinding_debug_step_visual.h"
#include "debug/grid/quad_arrays.h"
#include "debug/grid/raycast_test.h"
#include "debug/grid/test_vorn_grid.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/common/grid/vorn_helpers.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

using GridTools = EngineFixture;

void PressKey(Key key) { InputQueue::Current().Push({.kind = InputEvent::Kind::Key, .key = key}); }

TEST_F(GridTools, AQuadLiesFlatWhenAsWideAsDeepAndStandsUprightOtherwise) {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;
  Vorn_Helpers::CreateEmptyMeshArrays(2, vertices, uvs, triangles);
  ASSERT_EQ(vertices.size(), 8u);
  ASSERT_EQ(triangles.size(), 12u);
  // Centred on (1, 0, 1) with a size of 2 by 2, so the corners run from 0 to 2 in x and z.
  Vorn_Helpers::AddToMeshArrays(vertices, uvs, triangles, 0, {1, 0, 1}, 0, {2, 0, 2}, {0.1f, 0.2f},
                                {0.3f, 0.4f});
  // Half the size is (1, 2, 0). The last corner takes it whole, while the other three get their
  // height from z, which is 0 here; that is why two corners coincide.
  Vorn_Helpers::AddToMeshArrays(vertices, uvs, triangles, 1, {}, 0, {2, 4, 0}, {}, {1, 1});

  EXPECT_THAT(std::vector(vertices.begin(), vertices.begin() + 4),
              ElementsAre(IsNear({2, 0, 0}), IsNear({0, 0, 0}), IsNear({0, 0, 2}), IsNear({2, 0, 2})));
  EXPECT_THAT(std::vector(uvs.begin(), uvs.begin() + 4),
              ElementsAre(Vec2(0.1f, 0.4f), Vec2(0.1f, 0.2f), Vec2(0.3f, 0.2f), Vec2(0.3f, 0.4f)));
  // The second is given its height in z, which it turns into y.
  EXPECT_THAT(std::vector(vertices.begin() + 4, vertices.end()),
              ElementsAre(IsNear({-1, 0, 0}), IsNear({-1, 0, 0}), IsNear({1, 0, 0}), IsNear({1, 2, 0})));
  // Both quads use the pattern 0, 3, 1 and 1, 3, 2; the second is shifted by its four vertices.
  EXPECT_THAT(triangles, ElementsAre(0, 3, 1, 1, 3, 2, 4, 7, 5, 5, 7, 6));
}

TEST_F(GridTools, HeatStaysWithinItsBoundsAndTellsTheGridOfEachChange) {
  // Each cell is given a reference to its grid and its own coordinates, which lets AddValue raise
  // the grid's event for the right cell.
  HeatMapGrid grid(2, 1, 1, {}, [](HeatMapGrid& cells, int x, int y) {
    return std::make_shared<HeatMapGridObject>(HeatMapGridObject{cells, x, y});
  });
  std::vector<GridCell> changed;
  grid.OnGridValueChanged.Add([&](auto&, GridCell cell) { changed.push_back(cell); });
  HeatMapGridObject& cell = *grid.GetGridObject(1, 0);
  struct Step {
    int add, value;
  };
  // The third step adds 5 to a full cell and the last takes 250 from 70, so both bounds are met.
  // All five raise the event, even the one that changes nothing.
  for (const Step step : {Step{95, 95}, {5, 100}, {5, 100}, {-30, 70}, {-250, 0}}) {
    cell.AddValue(step.add);
    EXPECT_EQ(cell.value, step.value) << step.add;
  }
  EXPECT_EQ(changed.size(), 5u);
  EXPECT_EQ(changed.back(), GridCell(1, 0));
  cell.AddValue(42);
  // Values are scaled by the maximum: 42 / 100.
  EXPECT_FLOAT_EQ(cell.GetValueNormalized(), 0.42f);
  EXPECT_EQ(cell.ToString(), "42");
}

/// The u of the cell's quad, and its four corners.
struct Drawn {
  float u;
  std::array<Vec3, 4> corners;
};

Drawn QuadOfCell(const SharedMesh& mesh, int index) {
  // Four vertices belong to a cell, starting at 4 * index. The first one's u stands for the quad,
  // and at() throws if the mesh is too short.
  Drawn drawn{mesh->vertices.at(4 * index).uv.x, {}};
  for (int i = 0; i < 4; ++i) drawn.corners[i] = mesh->vertices.at(4 * index + i).position;
  return drawn;
}

TEST_F(GridTools, EachOverlayDrawsACellAsTheQuadOfItsValue) {
  // Values are 25 * x, except that (2, 1) holds 140, beyond the top of the scale. The origin at x
  // = 10 must show up in the corners.
  auto ints = std::make_shared<Vorn_Grid<int>>(
      3, 2, 2, Vec3(10, 0, 0), [](auto&, int x, int y) { return x == 2 && y == 1 ? 140 : 25 * x; });
  auto& heat = root.AddChild("Heat").Add<Vorn_HeatMapVisual>();
  heat.SetGrid(ints);
  auto bools = std::make_shared<Vorn_Grid<bool>>(3, 2, 2, Vec3(), [](auto&, int x, int y) { return x == y; });
  MeshRenderer& elsewhere = root.AddChild("Elsewhere").Add<MeshRenderer>();
  // Given another node's renderer, the overlay puts its mesh there.
  auto& marks = root.AddChild("Marks").Add<Vorn_HeatMapBoolVisual>(bools, elsewhere);

  // Cells go in x-major order: (x, y) is quad x * height + y.
  ASSERT_EQ(heat.mesh->vertices.size(), 24u);
  // Quad 2 is 1 * 2 + 0, and its value of 25 gives a u of 25 / 100.
  EXPECT_FLOAT_EQ(QuadOfCell(heat.mesh, 2).u, 0.25f) << "(1, 0)";
  EXPECT_FLOAT_EQ(QuadOfCell(heat.mesh, 5).u, 1) << "(2, 1) holds more than 100";
  // Quad 3 is cell (1, 1): x runs from 10 + 1 * 2 = 12 to 14, and z from 2 to 4.
  EXPECT_THAT(QuadOfCell(heat.mesh, 3).corners,
              ElementsAre(IsNear({14, 0, 2}), IsNear({12, 0, 2}), IsNear({12, 0, 4}), IsNear({14, 0, 4})));
  EXPECT_EQ(elsewhere.mesh, marks.mesh);
  EXPECT_FLOAT_EQ(QuadOfCell(marks.mesh, 3).u, 1) << "(1, 1)";
  EXPECT_FLOAT_EQ(QuadOfCell(marks.mesh, 2).u, 0) << "(1, 0)";

  Vorn_Pathfinding pathfinding(2, 2);
  pathfinding.GetNode(1, 0)->SetIsWalkable(false);
  auto& blocked = root.AddChild("Blocked").Add<Vorn_PathfindingVisual>();
  // The pointer has an empty owner: it refers to the grid inside pathfinding but does not keep it
  // alive, so pathfinding must outlast the overlay's use of it.
  blocked.SetGrid({std::shared_ptr<void>(), &pathfinding.GetGrid()});
  // With a height of 2, quad 2 is the blocked cell (1, 0) and quad 1 the walkable (0, 1).
  const Drawn wall = QuadOfCell(blocked.mesh, 2), floor = QuadOfCell(blocked.mesh, 1);
  EXPECT_THAT(wall.corners,
              ElementsAre(IsNear({4, 2, 0}), IsNear({2, 2, 0}), IsNear({2, 2, 2}), IsNear({4, 2, 2})))
      << "a cell's height above the floor";
  EXPECT_THAT(floor.corners, Each(IsNear({0, 0, 2}))) << "walkable (0, 1) collapses onto its corner";
  blocked.ResetGrid();
  EXPECT_TRUE(blocked.mesh->vertices.empty());
}

TEST_F(GridTools, ChangesInOneFrameRebuildTheMeshOnceLateInIt) {
  auto cells = std::make_shared<HeatMapGrid>(2, 2, 1, Vec3(), [](HeatMapGrid& grid, int x, int y) {
    return std::make_shared<HeatMapGridObject>(HeatMapGridObject{grid, x, y});
  });
  auto& visual = root.AddChild("Visual").Add<Vorn_HeatMapGenericVisual>();
  visual.SetGrid(cells);
  // Holding on to the first mesh also keeps its address from being reused, so the later comparison
  // of pointers is sound.
  const SharedMesh first = visual.mesh;
  cells->GetGridObject(0, 0)->AddValue(30);
  cells->GetGridObject(1, 1)->AddValue(60);
  // Both changes have merely set this flag; the frame run below does the one rebuild and clears
  // it.
  EXPECT_TRUE(visual.updateMesh);
  EXPECT_EQ(visual.mesh, first) << "not before the frame's end";

  RunFrames();
  EXPECT_FALSE(visual.updateMesh);
  const SharedMesh rebuilt = visual.mesh;
  EXPECT_NE(rebuilt, first);
  EXPECT_FLOAT_EQ(QuadOfCell(rebuilt, 0).u, 0.3f);
  EXPECT_FLOAT_EQ(QuadOfCell(rebuilt, 3).u, 0.6f);
  RunFrames();
  EXPECT_EQ(visual.mesh, rebuilt) << "nothing changed";
}

class StepThrough : public GridTools {
 protected:
  StepThrough() {
    // Blocked before any search, so that the path from (0, 0) to (2, 0) has to go round.
    pathfinding.GetNode(1, 0)->SetIsWalkable(false);
    steps.isTest = true;
    // ColorAt finds the sprite by this child's name, so the two must agree.
    steps.pfPathfindingDebugStepVisualNode = [](Node& node) {
      node.AddChild("sprite").Add<SpriteRenderer>();
    };
    // FindPath raises these events while it runs, so the whole search is recorded by the time it
    // returns, and nothing is painted yet.
    pathfinding.searchStepped.Add(
        [this](const auto& grid, const auto& current, const auto& open, const auto& closed) {
          steps.TakeSnapshot(grid, current, open, closed);
        });
    pathfinding.pathFound.Add(
        [this](const auto& grid, const auto& path) { steps.TakeSnapshotFinalPath(grid, path); });
  }

  Color ColorAt(int x, int y) const {
    return steps.visualNodeArray.at(x).at(y)->Named("sprite").Require<SpriteRenderer>().material.color;
  }

  Vorn_Pathfinding pathfinding{3, 2};
  Vorn_PathfindingDebugStepVisual& steps = root.AddChild("Steps").Add<Vorn_PathfindingDebugStepVisual>();
  Node& nodes = root.AddChild("Nodes");
};

TEST_F(StepThrough, SpaceShowsEachRecordedFrameOfTheSearchInTurn) {
  EXPECT_EQ(Vorn_PathfindingDebugStepVisual::Instance, &steps);
  steps.Setup(pathfinding.GetGrid(), nodes);
  // One for each cell of the 3 by 2 grid.
  EXPECT_EQ(steps.temp, 6);
  // With cells 2 wide, (2, 1) has its centre at 2 * 2 + 1 = 5 in x and 1 * 2 + 1 = 3 in z.
  EXPECT_THAT(steps.visualNodeArray.at(2).at(1)->Position(), IsNear({5, 0, 3})) << "the cell's centre";
  EXPECT_THAT(steps.visualNodeArray.at(0).at(0)->Euler(), IsNear({90, 0, 0}));
  // From (0, 0) to (2, 0) round the wall at (1, 0): the start, four expansions and the end, then the path.
  ASSERT_EQ(pathfinding.FindPath(0, 0, 2, 0).size(), 5u);
  ASSERT_EQ(steps.gridSnapshotActionList.size(), 7u);

  // Green marks the current cell or the end, blue an open one, red a closed one, and grey one not
  // reached yet.
  const Color green(0, 1, 0), blue = Vorn_Helpers::GetColorFromString("009AFF"), red(1, 0, 0),
                              grey = Vorn_Helpers::GetColorFromString("636363");
  PressKey(Key::Space);
  RunFrames();
  EXPECT_EQ(ColorAt(0, 0), green) << "the start, just opened";
  EXPECT_EQ(ColorAt(0, 1), grey);
  PressKey(Key::Space);
  RunFrames();
  EXPECT_EQ(ColorAt(0, 0), green) << "expanded";
  EXPECT_EQ(ColorAt(0, 1), blue) << "opened";
  EXPECT_EQ(ColorAt(1, 0), red) << "blocked: closed at once";
  // Two of the seven frames have been taken off the list.
  EXPECT_EQ(steps.gridSnapshotActionList.size(), 5u);

  // These are the rest of the six search frames, which leaves the path's frame as the last.
  for (int frame = 0; frame < 4; ++frame) steps.ShowNextSnapshot();
  EXPECT_EQ(ColorAt(2, 0), green) << "the end";
  EXPECT_EQ(ColorAt(0, 0), red);
  const Color before = ColorAt(2, 1);
  steps.ShowNextSnapshot();
  EXPECT_EQ(ColorAt(2, 0), green) << "the path's frame leaves the nodes as they are";
  EXPECT_EQ(ColorAt(2, 1), before);
  // The list is empty by now, so this press must change nothing.
  PressKey(Key::Space);
  RunFrames();
  EXPECT_TRUE(steps.gridSnapshotActionList.empty()) << "nothing left, nothing done";
}

TEST_F(StepThrough, PPlaysAFrameEachTwentiethOfASecondAndStopsAtTheEnd) {
  steps.Setup(pathfinding.GetGrid(), nodes);
  pathfinding.FindPath(0, 0, 2, 0);
  PressKey(Key{'P'});
  RunFrames();
  EXPECT_TRUE(steps.autoShowSnapshots);
  EXPECT_EQ(steps.gridSnapshotActionList.size(), 6u) << "the first at once";
  RunSeconds(0.2f);
  EXPECT_FALSE(steps.gridSnapshotActionList.empty());
  // Ticks come every 0.05 s, so 0.2 s holds four at most. Whether the fourth falls inside depends
  // on rounding, hence a bound and not an exact count.
  EXPECT_LT(steps.gridSnapshotActionList.size(), 4u) << "three or four shown in 0.2 s";
  RunSeconds(0.2f);
  EXPECT_TRUE(steps.gridSnapshotActionList.empty());
  EXPECT_FALSE(steps.autoShowSnapshots);

  // Autoplay starts even with nothing to show, so the flag is true right after the press.
  PressKey(Key{'P'});
  RunFrames();
  EXPECT_TRUE(steps.autoShowSnapshots);
  RunSeconds(0.1f);
  EXPECT_FALSE(steps.autoShowSnapshots) << "an empty list stops it on its timer's next tick";
}

TEST_F(StepThrough, OutsideATestTheFramesPaintTheNodesClear) {
  steps.isTest = false;
  steps.Setup(pathfinding.GetGrid(), nodes);
  pathfinding.FindPath(0, 0, 2, 0);
  steps.ShowNextSnapshot();
  EXPECT_EQ(ColorAt(0, 0).a, 0);
  // The green of the start is kept and the alpha alone is 0, so the node is painted but can't be
  // seen.
  EXPECT_EQ(ColorAt(0, 0).g, 1);
}

TEST_F(StepThrough, ResettingSparesTheLastChildOfTheParent) {
  steps.Setup(pathfinding.GetGrid(), nodes);
  // The last of the six nodes that Setup made.
  Node& last = nodes.Child(5);
  steps.ResetGrid();
  // The children are counted after a frame has run.
  RunFrames();
  EXPECT_EQ(nodes.ChildCount(), 1);
  EXPECT_EQ(&nodes.Child(0), &last);
  EXPECT_TRUE(steps.visualNodeList.empty());
  EXPECT_TRUE(steps.visualNodeArray.empty());
  // With no nodes and no snapshots left, this must return without touching either.
  steps.ShowNextSnapshot();
}

class Harness : public GridTools {
 protected:
  Harness() {
    // Looking straight down from y = 10, the camera sees 20 units either way in z, enough for all
    // three grids.
    camera.orthographic = true;
    camera.orthographicSize = 20;
    harness.detectionCamera = camera;
    harness.x = 4;
    harness.y = 3;
    harness.cellSize = 2;
    harness.heatMapGenericVisual = root.AddChild("Heat").Add<Vorn_HeatMapGenericVisual>();
    harness.heatMapBoolVisual = root.AddChild("Marks").Add<Vorn_HeatMapBoolVisual>();
    // The harness builds its grids when it first runs, so its fields have to be set before this.
    RunFrames();
  }

  Vec2 ScreenOf(Vec3 world) const { return Vec2(camera.WorldToScreen(world)); }

  Camera& camera = root.AddChild("Camera", {.position = {4, 10, 0}, .euler = {90, 0, 0}}).Add<Camera>();
  TestVornGrid& harness = root.AddChild("Harness").Add<TestVornGrid>();
};

TEST_F(Harness, AClickMarksItsCellAndWarmsTheHeatCellUnderIt) {
  EXPECT_EQ(harness.heatMapBoolVisual->GetGrid(), harness.boolGrid);
  EXPECT_EQ(harness.heatMapGenericVisual->GetGrid(), harness.grid);
  // A click adds 5, so twenty reach 100 and the twenty-first meets the upper bound.
  for (int click = 0; click < 21; ++click) {
    // The heat grid starts at z = 10, so z = 15 is in row (15 - 10) / 2 = 2, and x = 3 is in
    // column 1. The bool grid ends at z = 6 and misses these clicks.
    Tap(ScreenOf({3, 0, 15}));
    RunFrames();
  }
  EXPECT_EQ(harness.grid->GetGridObject(1, 2)->value, 100) << "20 clicks fill it";
  EXPECT_EQ(harness.grid->GetGridObject(1, 1)->value, 0);

  Tap(ScreenOf({7, 0, 1}));
  RunFrames();
  EXPECT_TRUE(harness.boolGrid->GetValue(3, 0));
  EXPECT_FALSE(harness.boolGrid->GetValue(1, 2)) << "the heat grid lies elsewhere";
  // With a height of 3, cell (3, 0) is quad 3 * 3 + 0.
  EXPECT_FLOAT_EQ(QuadOfCell(harness.heatMapBoolVisual->mesh, 3 * 3).u, 1);
}

TEST_F(Harness, LettersAndDigitsGoIntoTheStringCellUnderThePointer) {
  // The string grid starts at z = -10, so -7 lies in row 1. The pointer is moved in a frame of its
  // own, before the keys.
  MoveTo(ScreenOf({5, 0, -7}));
  RunFrames();
  // Letters and digits are kept apart, each in the order typed. Z and 9 are not taken.
  for (const char key : std::string("BA13C2Z9")) {
    PressKey(Key{key});
    RunFrames();
  }
  const StringGridObject& cell = *harness.stringGrid->GetGridObject(2, 1);
  EXPECT_EQ(cell.letters, "BAC");
  EXPECT_EQ(cell.numbers, "132");
  EXPECT_EQ(cell.ToString(), "BAC\n132");

  // Below the grid's edge at z = -10, so the key has no cell to go to.
  MoveTo(ScreenOf({5, 0, -12}));
  RunFrames();
  PressKey(Key{'A'});
  RunFrames();
  EXPECT_EQ(harness.stringGrid->GetGridObject(2, 1)->letters, "BAC") << "outside the string grid";
}

class RayCasts : public GridTools {
 protected:
  RayCasts() {
    // Centred at z = 4 and 0.5 thick, the wall has its near face at 3.75; it spans x from -2 to 2.
    wall.Add<BoxCollider>(Vec3(4, 2, 0.5f));
    test.sensor = root.AddChild("Sensor");
    // Short of the face at 3.75, so a hit depends on the sphere's radius.
    test.sensorRange = 3;
    test.debugRay = root.AddChild("Ray").Add<LineRenderer>();
    test.wireSphere = root.AddChild("Sphere");
  }

  Node& wall = root.AddChild("Wall", {.position = {0, 0, 4}});
  RaycastTest& test = root.AddChild("Test").Add<RaycastTest>();
};

TEST_F(RayCasts, TheSphereTurnsGreenAtItsFirstMissForGood) {
  test.SphereOrRay = true;
  RunFrames();
  EXPECT_TRUE(test.drawSphere) << "the wall lies within its reach and radius";
  EXPECT_TRUE(test.wireSphere->IsActive());
  test.sensor->SetLocalEuler({0, 180, 0});
  RunFrames();
  EXPECT_FALSE(test.drawSphere);
  // Facing the wall again gives a hit, but the flag cleared by the miss stays cleared.
  test.sensor->SetLocalEuler({});
  RunFrames();
  EXPECT_TRUE(test.LastHit());
  EXPECT_FALSE(test.drawSphere);
  EXPECT_THAT(logged, Contains("Did not hit"));
}

TEST_F(RayCasts, AMissingRayIsDrawnForThatFrameOnly) {
  test.sensorRange = 4;
  test.sensor->SetLocalPosition({3, 0, 0});
  RunFrames();
  EXPECT_TRUE(test.debugRay->IsEnabled()) << "the wall ends at x = 2";
  // The missing ray is drawn to its full range of 4, from the sensor straight ahead.
  EXPECT_THAT(test.debugRay->points, ElementsAre(IsNear({3, 0, 0}), IsNear({3, 0, 4})));
  EXPECT_FALSE(test.wireSphere->IsActive());
  // In front of the wall the ray meets the face at 3.75, within its range, and the line is turned
  // off again.
  test.sensor->SetLocalPosition({1, 0, 0});
  RunFrames();
  EXPECT_TRUE(test.LastHit());
  EXPECT_FALSE(test.debugRay->IsEnabled());
  test.sensor->SetLocalPosition({1, 0, -0.5f});
  RunFrames();
  EXPECT_FALSE(test.LastHit()) << "the wall's face lies 4.25 ahead";
}

TEST_F(RayCasts, TheCastsClearTheHitTheyAreGiven) {
  // Starts with a stale distance, which the first cast must overwrite.
  CastHit hit{.distance = 7};
  EXPECT_TRUE(Vorn_RaycastUtils::CastRay({}, kForward, hit, 10));
  EXPECT_NEAR(hit.distance, 3.75f, 1e-3f);
  EXPECT_EQ(&hit.GetNode(), &wall);
  // Cast away from the wall while hit still holds the previous result; a miss has to reset both
  // collider and distance, so callers can't read an old hit.
  EXPECT_FALSE(Vorn_RaycastUtils::CastSphere({}, 0.5f, -kForward, hit, 10));
  EXPECT_FALSE(hit.collider);
  EXPECT_EQ(hit.distance, 0);
}

}  // namespace
}  // namespace kestrow
