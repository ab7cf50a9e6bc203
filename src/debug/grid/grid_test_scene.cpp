/*
 * Lays out a test scene as three stations side by side along x, all seen by one orthographic
 * camera looking straight down. The functions here only create nodes, set the public fields of
 * components and connect them; the work of each frame is left to those components. The camera is
 * made first because the harness needs it, and the path and ray stations hand back what the bench
 * must watch. The HUD comes last, and its tab clicks go to the bench. Models are described by
 * lambdas, under names that carry their sizes where these vary.
 */
#include "debug/grid/grid_test_scene.h"

#include <fmt/core.h>

#include "art/model/model_cache.h"
#include "art/sets/piece.h"
#include "art/ui/kit.h"
#include "debug/grid/grid_test_bench.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/common/grid/vorn_helpers.h"
#include "minigames/common/level_hud.h"
#include "minigames/common/level_stage.h"

namespace kestrow::grid {
namespace {

using namespace palette;

// The harness puts its grids 10 units apart along z; each is as deep as fits between them with room for
// its caption.
constexpr int kHarnessWidth = 8, kHarnessDepth = 4;
// A harness grid is 8 * 2 = 16 units wide and 4 * 2 = 8 deep, which leaves 2 of the 10 units
// between grids for the caption.
constexpr float kHarnessCell = 2;
// The stations' `lookAt` points lie at y = 0, so the floor is exactly the harness's pointer depth
// below the eye. Keep the two tied together.
constexpr float kCameraHeight = TestVornGrid::kPointerDepth;
/// Half the view's height: the three grids and their captions, with the tabs above and the legend below.
constexpr float kViewHalfHeight = 21;
constexpr float kCaptionSize = 0.9f, kCellTextSize = 0.7f;

// The corner of cell (0, 0), not the middle of the board. Cells count x along the world's x and y
// along its z.
const Vec3 kPathOrigin{40, 0, -9};
constexpr int kPathWidth = 8, kPathDepth = 12;
/// Walls with a gap at alternate ends, so that the search must wind up the board.
constexpr std::array<std::array<int, 3>, 2> kWalls = {{{0, 5, 3}, {2, 7, 7}}};  // First x, last x, y.
// Opposite corners of the 8 by 12 board; both must stay off the blocked cells.
const GridCell kPathStart{0, 0}, kPathEnd{7, 11};

const Vec3 kRayStationAt{88, 0, 3.8f};

/// u runs from cold to hot.
SharedTexture RampTexture(std::initializer_list<Color> stops, bool smooth) {
  // Needs at least two stops, since each texel blends a stop with the one after it. `low` is held
  // at the last but one: with four stops the last of 64 texels has `at` = 3 and `low` = 2, so the
  // blend is 1 and gives the last stop exactly. Without smoothing there is one texel for each stop
  // and no mixing.
  const std::vector<Color> colors(stops);
  const int width = smooth ? 64 : static_cast<int>(colors.size());
  Bitmap ramp(width, 1);
  for (int x = 0; x < width; ++x) {
    const float at = smooth ? x / (width - 1.0f) * (colors.size() - 1) : x;
    const int low = std::min(static_cast<int>(at), static_cast<int>(colors.size()) - 2);
    ramp.At(x, 0) = ToPixel(Lerp(colors[low], colors[low + 1], at - low));
  }
  return std::make_shared<Texture>(std::move(ramp), TextureOptions{.smooth = smooth});
}

Material OverlayMaterial(SharedTexture ramp) {
  return {
      .shading = Shading::Unlit, .texture = std::move(ramp), .doubleSided = true, .receivesShadow = false};
}

/// Overlays lie flat on their boards or float over them, and cast no shadow.
void AddOverlayRenderer(Node& node, Material material) {
  // The mesh is left empty because a `GridMeshVisual` on the same node fills it. The visual takes
  // the node's existing renderer and adds a bare one if there is none, so this has to come first
  // or the material is lost.
  node.Add<MeshRenderer>(SharedMesh{}, std::move(material)).castsShadow = false;
}

/// A rounded square, white, for tinting.
Sprite TileSprite() {
  // Drawn once, on the first call, then shared by every tile.
  static const Sprite sprite = [] {
    constexpr int kPixels = 64;
    constexpr float kCorner = 14;
    Bitmap bitmap(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
      for (int x = 0; x < kPixels; ++x) {
        // How far the pixel's centre lies inside the corner zone, zero along the straight parts.
        // At pixel (0, 0) it is (13.5, 13.5), of length 19.1, beyond the radius of 14, so alpha is
        // 0. Halfway along an edge it is (13.5, 0), which gives a soft alpha of 0.5.
        const Vec2 fromCorner =
            glm::max(glm::abs(Vec2(x, y) + 0.5f - kPixels / 2.0f) - (kPixels / 2.0f - kCorner), Vec2(0));
        bitmap.At(x, y) = ToPixel(kWhite.WithAlpha(Clamp01(kCorner - Length(fromCorner))));
      }
    }
    return MakeSprite(std::move(bitmap));
  }();
  return sprite;
}

Label& AddCaption(Node& parent, std::string_view text, Vec3 at, float size = kCaptionSize,
                  Color color = kInk) {
  return Vorn_Helpers::CreateWorldText(parent, text, {.localPosition = at, .fontSize = size, .color = color});
}

/// A dark board under a grid's overlay, with ink lines between its cells.
void AddBoard(Node& parent, Vec3 corner, int width, int depth, float cell) {
  const Vec2 size = Vec2(width, depth) * cell;
  // The name holds every value that shapes the model, so boards of unlike size never share one,
  // while the harness's three boards do.
  AddModel(
      parent, fmt::format("GridBenchBoard{}x{}x{}", width, depth, cell),
      [=](Model& m) {
        // The slab reaches 0.25 past the grid on each side. Its top is at -0.02, just under the
        // overlays.
        m.Box({size.x + 0.5f, 0.3f, size.y + 0.5f}, kNavy).Round(0.2f).At(size.x / 2, -0.17f, size.y / 2);
        // One line more than there are cells, so that both outer edges are drawn: 9 lines for 8
        // cells.
        for (int x = 0; x <= width; ++x) m.Box({0.06f, 0.02f, size.y}, kInk).At(x * cell, 0.01f, size.y / 2);
        for (int y = 0; y <= depth; ++y) m.Box({size.x, 0.02f, 0.06f}, kInk).At(size.x / 2, 0.01f, y * cell);
      },
      {.position = corner});
}

void AddHall(Node& root) {
  Node& set = root.AddChild("Hall");
  sets::AddPiece(set, {.name = "GridBenchFloor", .castsShadow = false}, {.position = {44, -0.4f, 4}},
                 [](Model& m) {
                   sets::Patch(m, {150, 80}, kMist);
                 });
  // A mat for each station, paler than what lies on it.
  for (const float x : {8.0f, 48.0f, 88.0f}) {
    // The mats' x values are those of the stations' `lookAt` points, so a station that moves needs
    // its mat moved too. Their tops, at -0.22, stay below the boards' tops.
    AddModel(set, "GridBenchMat",
             [](Model& m) {
               m.Box({21, 0.2f, 34}, kPaper).Round(0.3f);
             },
             {.position = {x, -0.32f, 4.8f}});
  }
}

TestVornGrid& AddHarness(Node& root, Camera& camera) {
  Node& station = root.AddChild("Harness");
  auto& harness = station.Add<TestVornGrid>();
  harness.detectionCamera = camera;
  harness.x = kHarnessWidth;
  harness.y = kHarnessDepth;
  harness.cellSize = kHarnessCell;
  const Vec2 span = Vec2(kHarnessWidth, kHarnessDepth) * kHarnessCell;
  // The z of each board's lower edge, with its caption. The board at 10 covers z from 10 to 18 and
  // has its caption at 18.9. The boards are drawn apart from the harness's own grids, so these
  // values must follow its spacing.
  const std::array<std::pair<float, const char*>, 3> grids = {
      {{10, "HEAT  click: +5"}, {0, "MARKED  click"}, {-10, "TYPED  A B C  1 2 3"}}};
  for (const auto& [z, caption] : grids) {
    AddBoard(station, {0, 0, z}, kHarnessWidth, kHarnessDepth, kHarnessCell);
    AddCaption(station, caption, {span.x / 2, 0.05f, z + span.y + 0.9f});
  }

  // The quads are built from the grid's world positions, so this node must stay at the origin in x
  // and z. It only lifts them off the board.
  Node& heat = station.AddChild("HeatMap", {.position = {0, 0.02f, 0}});
  AddOverlayRenderer(heat, OverlayMaterial(RampTexture({kMist, kYellow, kOrange, kRed}, true)));
  harness.heatMapGenericVisual = heat.Add<Vorn_HeatMapGenericVisual>();
  Node& marks = station.AddChild("MarkMap", {.position = {0, 0.02f, 0}});
  // Two unsmoothed stops suit a visual whose u is either 0 or 1: silver for false, blue for true.
  AddOverlayRenderer(marks, OverlayMaterial(RampTexture({kSilver, kBlue}, false)));
  harness.heatMapBoolVisual = marks.Add<Vorn_HeatMapBoolVisual>();
  // Given no grid by the harness, it stays empty.
  Node& unused = station.AddChild("IntMap");
  AddOverlayRenderer(unused, OverlayMaterial(RampTexture({kMist, kRed}, true)));
  harness.heatMapVisual = unused.Add<Vorn_HeatMapVisual>();

  // Each as wide as its cell, so that a longer text shrinks only when it must.
  const auto cellLabel = [](Node& parent, Vec3 at, Color color) -> Label& {
    Label& label = AddCaption(parent, "", at + Vec3(0, 0.06f, 0), kCellTextSize, color);
    // Leaves 0.1 free on each side of the 2 unit cell. The rect is divided by the text size: 1.8 /
    // 0.7 is about 2.57.
    label.GetNode().Require<RectTransform>().SetSize(Vec2(kHarnessCell - 0.2f) / kCellTextSize);
    return label;
  };
  auto& heatLabels = station.AddChild("HeatValues").Add<GridLabels<std::shared_ptr<HeatMapGridObject>>>();
  // Read through the reference at each call, because `GridLabels` asks again every frame until the
  // grid exists. A copy taken here could stay null for good. The harness has to outlive the
  // labels.
  heatLabels.gridOf = [&harness] { return harness.grid; };
  heatLabels.textOf = [](const auto& cell) { return cell->ToString(); };
  // `cellLabel` is captured by value, as it is a local that is gone by the time the labels are
  // made.
  heatLabels.makeLabel = [cellLabel](Node& parent, Vec3 at) -> Label& { return cellLabel(parent, at, kInk); };
  auto& typed = station.AddChild("TypedTexts").Add<GridLabels<std::shared_ptr<StringGridObject>>>();
  typed.gridOf = [&harness] { return harness.stringGrid; };
  typed.textOf = [](const auto& cell) { return cell->ToString(); };
  typed.makeLabel = [cellLabel](Node& parent, Vec3 at) -> Label& { return cellLabel(parent, at, kSnow); };
  return harness;
}

/// A step node: a tile on the floor that each frame of the search tints.
void StepNode(Node& node) {
  // The child must be called "sprite" and carry a `SpriteRenderer`: each recorded frame looks it
  // up by that name to colour it. The facing is fixed so that the tile keeps the flat pose given
  // to its parent.
  auto& tile = node.AddChild("sprite").Add<SpriteRenderer>(TileSprite(), 1.7f, Facing::Fixed);
  // The same grey that the snapshots use for untouched cells, so the board looks unsearched before
  // the first frame is shown.
  tile.material.color = Vorn_Helpers::GetColorFromString("636363");
  tile.material.receivesShadow = false;
}

Vorn_PathfindingDebugStepVisual& AddPathStation(Node& root) {
  Node& station = root.AddChild("PathSearch");
  const float c = Vorn_Pathfinding::kCellSize;
  AddBoard(station, kPathOrigin + Vec3(0, -0.05f, 0), kPathWidth, kPathDepth, c);
  AddCaption(station, "PATH SEARCH", kPathOrigin + Vec3(kPathWidth * c / 2, 0.05f, kPathDepth * c + 0.9f));
  for (const auto& [cell, text, color] :
       {std::tuple{kPathStart, "START", kDeepGreen}, std::tuple{kPathEnd, "END", kDeepRed}}) {
    // Half a cell is added to reach the cell's middle: END at (7, 11) lies 7.5 cells along x and
    // 11.5 along z from the origin.
    const Vec3 at = kPathOrigin + Vec3(cell.x + 0.5f, 0, cell.y + 0.5f) * c;
    AddCaption(station, text, at + Vec3(0, 0.3f, 0), 0.55f, kSnow).GetNode().name = text;
    AddModel(station, fmt::format("GridBenchPin{}", text),
             [color](Model& m) { m.Cylinder(0.75f, 0.1f, color).Round(0.04f); }, {.position = at});
  }

  auto& steps = station.AddChild("Steps").Add<Vorn_PathfindingDebugStepVisual>();
  // Without this the recorded colours get an alpha of 0 and the tiles vanish at the first frame
  // shown.
  steps.isTest = true;
  steps.pfPathfindingDebugStepVisualNode = StepNode;
  Node& blocked = station.AddChild("Blocked");
  // No ramp is needed, as the overlay gives all its quads the same uv and shows one plain colour.
  AddOverlayRenderer(
      blocked, {.color = kCharcoal, .shading = Shading::Unlit, .doubleSided = true, .receivesShadow = false});
  auto& overlay = blocked.Add<Vorn_PathfindingVisual>();

  // The feed searches once, in its `OnStart`, so all its fields have to be set before the scene
  // starts.
  auto& feed = station.Add<PathSearchFeed>();
  feed.steps = steps;
  feed.overlay = overlay;
  // The tiles get a node to themselves because `ResetGrid` destroys children of the node that
  // `Setup` was given.
  feed.nodesParent = station.AddChild("StepNodes", {.position = {0, 0.03f, 0}});
  feed.origin = kPathOrigin;
  feed.size = {kPathWidth, kPathDepth};
  feed.start = kPathStart;
  feed.end = kPathEnd;
  // Both ends are included: {0, 5, 3} blocks six cells of row 3 and leaves x = 6 and 7 open.
  for (const auto& [first, last, y] : kWalls) {
    for (int x = first; x <= last; ++x) feed.blocked.push_back({x, y});
  }
  // A third wall stands on the second one. With column 4 blocked from 8 to 10, the only way on to
  // the end is through (4, 11).
  for (int y = 8; y <= 10; ++y) feed.blocked.push_back({4, y});
  return steps;
}

/// A crate with a lid of planks, which is what the camera above sees of it.
void AddCrate(Node& parent, Vec3 at, Vec3 size, Color color) {
  const std::string key = fmt::format("GridBenchCrate{}x{}x{}{}", size.x, size.y, size.z, color.r);
  Node& crate = AddModel(parent, key,
                         [=](Model& m) {
                           m.Box(size, color).Round(0.15f);
                           // Two darker strips, a quarter of the depth either side of the middle,
                           // mark the lid into planks.
                           for (const float side : {-1.0f, 1.0f})
                             m.Box({size.x - 0.3f, 0.06f, 0.14f}, palette::Darker(color, 0.25f))
                                 .At(0, size.y / 2, side * size.z / 4);
                         },
                         {.position = at + Vec3(0, size.y / 2, 0)});
  // Gives the sensors something to hit. The crate's node is at half its height, so a box of the
  // same size fits the model, with its base on the floor.
  crate.Add<BoxCollider>(size);
}

Node& AddSensorModel(Node& parent, std::string name, Vec3 at, float yaw, Color color) {
  Node& post = AddModel(parent, "GridBenchSensorPost",
                        [](Model& m) { m.Cylinder(0.18f, 0.8f, kSteel).At(0, 0.4f, 0); }, {.position = at});
  // Only the head is turned, and it is what gets returned; the post stays put. At 0.95 up, it is
  // below the tops of the crates, which are 1.6 high.
  Node& head = post.AddChild(std::move(name), {.position = {0, 0.95f, 0}, .euler = {0, yaw, 0}});
  AddModel(head, fmt::format("GridBenchSensor{}", color.r), [color](Model& m) {
    m.Box({1.1f, 0.6f, 1.3f}, color).Round(0.25f);
    m.Cylinder(0.32f, 0.2f, kInk).Turn(90, 0, 0).At(0, 0, 0.7f);
    m.Cylinder(0.2f, 0.22f, kGlass).Turn(90, 0, 0).At(0, 0, 0.72f);
  });
  return head;
}

RaycastTest& AddSensor(Node& station, std::string name, Vec3 at, float yaw, bool sphere, float range) {
  Node& head = AddSensorModel(station, name, at, yaw, sphere ? kPurple : kBlue);
  auto& test = station.AddChild(name + "Test").Add<RaycastTest>();
  test.SphereOrRay = sphere;
  test.sensor = head;
  test.sensorRange = range;
  auto& ray = station.AddChild(name + "Ray").Add<LineRenderer>();
  ray.width = 0.14f;
  ray.startColor = ray.endColor = Color(0, 1, 0);
  test.debugRay = ray;
  // The plain ray leaves `wireSphere` unset; only the sphere sensor gets the three circles.
  if (!sphere) return test;
  Node& wire = station.AddChild(name + "Sphere");
  for (const Vec3 axis : {kUp, kRight, kForward}) {
    auto& circle = wire.AddChild("Circle").Add<LineRenderer>();
    circle.local = true;
    circle.width = 0.08f;
    // Each circle is computed flat, around the up axis, then turned to go around its own axis. The
    // three together outline a sphere of radius 1.
    const Quat toAxis = FromToRotation(kUp, axis);
    // Counts to 48 inclusive, as 48 * 7.5 = 360 degrees and the last point must meet the first to
    // close the circle.
    for (int step = 0; step <= 48; ++step) {
      const float angle = glm::radians(step * 7.5f);
      circle.points.push_back(toAxis * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
  }
  test.wireSphere = wire;
  return test;
}

std::vector<Handle<RaycastTest>> AddRayStation(Node& root) {
  Node& station = root.AddChild("RayCast", {.position = kRayStationAt});
  AddCaption(station, "RAY CAST  drag to aim", {0, 0.05f, 15.2f});
  // All positions here are relative to the station's node, not to the world.
  AddCrate(station, {-6, 0, 8}, {3, 1.6f, 2}, kWood);
  AddCrate(station, {1, 0, 11}, {4, 1.6f, 1.4f}, kOrange);
  AddCrate(station, {6.5f, 0, 4}, {2, 1.6f, 3}, kWood);
  AddCrate(station, {-7, 0, -2}, {1.6f, 1.6f, 1.6f}, kTeal);
  // Each sensor starts on a crate, so that it shows its hit first.
  AddCrate(station, {4.5f, 0, -3.2f}, {2.2f, 1.6f, 1.4f}, kOrange);
  // From (-4, -7) a yaw of -31 degrees goes about 3 units left in 5 forward, to (-7, -2), the
  // middle of the teal crate. Moving either one means working out the angle again.
  return {AddSensor(station, "RaySensor", {-4, 0, -7}, -31, false, 14),
          AddSensor(station, "SphereSensor", {4, 0, -7}, 5, true, 2.5f)};
}

GridTestBench& AddHud(Node& root) {
  Node& hud = AddLevelHud(root);
  auto& bench = root.Add<GridTestBench>();
  // Clear of the top edge's 110 units, where the hidden buttons of the cheat panel would take a tap.
  kit::TabBar& tabs = kit::AddTabBar(hud, "Stations", {anchor::kTopEdge, {0, -170}, {-80, 110}},
                                     {{.name = "GridsTab", .text = "GRIDS"},
                                      {.name = "PathTab", .text = "PATH"},
                                      {.name = "RayTab", .text = "RAY"}});
  // The index goes straight to `Show`, so the tabs must be listed in the order of `StationIndex`.
  // The handler also selects the tab itself.
  tabs.clicked.Add(bench, [&bench, &tabs](int index) {
    tabs.Select(index);
    bench.Show(index);
  });
  Node& legend = kit::AddPlate(hud, "Legend", {anchor::kBottomEdge, {0, 170}, {-80, 280}},
                               {.tone = kit::kPaper, .radius = 36})
                     .GetNode();
  // The three texts start empty, as the bench supplies their words.
  bench.title = kit::AddText(legend, "Title", {anchor::kTopEdge, {0, -50}, {-60, 64}}, "", kit::Plain(52));
  bench.keys = kit::AddText(legend, "Keys", {anchor::kAcross, {0, -4}, {-60, 100}}, "", kit::Plain(36));
  bench.status = kit::AddText(legend, "Status", {anchor::kBottomEdge, {0, 50}, {-60, 56}}, "",
                              kit::Plain(40, kDeepBlue));
  return bench;
}

}  // namespace

void BuildGridTestScene(Scene& scene) {
  Node& root = scene.AddRoot("GridTestScene");
  // Indexed by `StationIndex`, so the order here has to match it and the tabs.
  const std::array<Station, kStationCount> stations = {{
      {{8, 0, 3.8f},
       "Grids",
       "Click a heat cell to warm it, a mark cell to mark it.\nA B C and 1 2 3 type into the typed cell "
       "below."},
      {{48, 0, 3.8f}, "Path search", "SPACE shows the next frame of the search.\nP plays them all."},
      {kRayStationAt, "Ray cast",
       "Drag to aim both sensors. The sphere turns\ngreen at its first miss, for good."},
  }};
  // Starts over the first station, the one the bench shows in its `OnStart`. The pitch of 90
  // degrees points the camera straight down.
  const Vec3 eye = stations[0].lookAt + Vec3(0, kCameraHeight, 0);
  Camera& camera = AddLevelCamera(root, {.pose = {eye, {90, 0, 0}}, .shadowReach = 40});
  camera.orthographic = true;
  camera.orthographicSize = kViewHalfHeight;

  AddHall(root);
  AddHarness(root, camera);
  Vorn_PathfindingDebugStepVisual& steps = AddPathStation(root);
  const std::vector<Handle<RaycastTest>> sensors = AddRayStation(root);

  GridTestBench& bench = AddHud(root);
  // Must be filled in before the bench's `OnStart`, which calls `Show` for the first station.
  bench.stations = stations;
  bench.camera = camera.GetNode();
  bench.steps = steps;
  bench.sensors = sensors;
  auto& aim = root.Add<AimAtPointer>();
  aim.camera = camera;
  aim.bench = bench;
  // Takes the heads out of the tests, so that aiming turns the same nodes the tests cast from.
  for (const Handle<RaycastTest>& sensor : sensors) aim.sensors.push_back(sensor->sensor);
}

}  // namespace kestrow::grid
