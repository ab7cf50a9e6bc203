#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <tuple>

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/frame/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/object.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"
#include "engine/render/paint/batcher.h"
#include "engine/render/paint/surface.h"
#include "engine/render/paint/world_list.h"
#include "engine/render/paint/world_painter.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/static_merge.h"
#include "engine/render/tube_renderer.h"
#include "engine/render/world_cover.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_particles.h"
#include "support/drawing_fixture.h"

namespace kestrow {
namespace {

Material Flat(Color color) { return {.color = color, .shading = Shading::Unlit}; }

/// A square two units wide that faces -z, towards the tests' camera.
Mesh Square(std::uint32_t slot = 0) {
  Mesh mesh;
  for (const Vec2 corner : {Vec2(-1, -1), {-1, 1}, {1, 1}, {1, -1}}) {
    mesh.vertices.push_back({.position = {corner, 0}, .normal = -kForward, .uv = corner * 0.5f + 0.5f});
  }
  mesh.AddQuad(0, 1, 2, 3, slot);
  return mesh;
}

MeshRenderer& AddSquare(Node& parent, const Pose& pose, Material material = {}) {
  return parent.AddChild("Square", pose).Add<MeshRenderer>(Share(Square()), std::move(material));
}

/// An orthographic camera looks at the x-y plane against a black sky.
class RendererTest : public DrawingFixture {
 protected:
  RendererTest() {
    Screen::SetWindowPixels(180, 320);
    camera.orthographic = true;
    camera.sky = Sky{kBlack, kBlack};
  }

  Color At(float x, float y) const { return ColorAt(camera.WorldToScreen({x, y, 0})); }

  Camera& camera = root.AddChild("Camera", {.position = {0, 0, -10}}).Add<Camera>();
};

TEST_F(RendererTest, PaintsSlotsWithTheirMaterialsAndTheRenderersOverrides) {
  Mesh pair = Square();
  pair.Append(Square(1), Pose{.position = {0, 3, 0}, .scale = {-1, 1, 1}}.Matrix());
  auto& renderer = root.Add<MeshRenderer>(Share(pair), Flat(kRed));
  renderer.Slot(1) = Flat(kGreen);
  AddSquare(root, {.position = {0, 0, 1}}, Flat(kBlue));
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
  EXPECT_THAT(At(0, 3), LooksLike(kGreen));

  renderer.color.a = 0.5f;
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike({0.5f, 0, 0.5f}));
  renderer.color.a = 1;
  renderer.greyscale = 1;
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike({0.3f, 0.3f, 0.3f}));
  renderer.Slot(0) = Material::XRay(kGreen);
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike({0, 0.3f, 1}));
}

/// Where the gathered items stand along x, in the order gathered.
std::vector<float> GatheredAt(Node& root, const View& view) {
  WorldList list;
  GatherDrawables(root, view, list);
  std::vector<float> at;
  for (const WorldItem& item : list.items) at.push_back(item.toWorld[3].x);
  return at;
}

// What was found in the tree is kept between frames, so each change to it must show in the next gathering.
TEST_F(RendererTest, DrawsEachMeshThatItIsGivenThoughTheLastIsGoneAndTheNewOneTakesItsMemory) {
  MeshRenderer& renderer = root.Add<MeshRenderer>(Share(Square()), Flat(kRed));
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
  for (const float y : {3.0f, 0.0f, 3.0f}) {
    Mesh moved = Square();
    for (Vertex& vertex : moved.vertices) vertex.position.y += y;
    // The last is let go, and what was prepared for it with the frame, so that the allocator hands the
    // next mesh the same memory.
    renderer.mesh.reset();
    DrawFrame();
    EXPECT_THAT(At(0, 3 - y), LooksLike(kBlack)) << y;
    renderer.mesh = Share(std::move(moved));
    DrawFrame();
    EXPECT_THAT(At(0, y), LooksLike(kRed)) << y;
    EXPECT_THAT(At(0, 3 - y), LooksLike(kBlack)) << y;
  }
}

TEST_F(RendererTest, GatheringFollowsWhatIsSwitchedAddedMovedAndRemovedBetweenFrames) {
  Node& set = root.AddChild("Set");
  Node& left = AddSquare(set, {.position = {-3, 0, 0}}).GetNode();
  AddSquare(set, {.position = {0, 0, 0}});
  Node& right = AddSquare(set, {.position = {3, 0, 0}}).GetNode();
  Node& shelf = root.AddChild("Shelf").SetActive(false);
  const View view = camera.GetView();
  using At = std::vector<float>;
  EXPECT_EQ(GatheredAt(set, view), (At{-3, 0, 3}));

  const struct {
    const char* what;
    std::function<void()> change;
    At at;
  } steps[] = {
      {"one switched off", [&] { left.SetActive(false); }, {0, 3}},
      {"its renderer turned off instead",
       [&] { left.SetActive(true).Get<MeshRenderer>()->SetEnabled(false); },
       {0, 3}},
      {"turned on again", [&] { left.Get<MeshRenderer>()->SetEnabled(true); }, {-3, 0, 3}},
      {"one added beneath another",
       [&] {
         AddSquare(right, {.position = {1, 0, 0}});
       },
       {-3, 0, 3, 4}},
      {"one moved to the front", [&] { right.SetSiblingIndex(0); }, {3, 4, -3, 0}},
      {"one moved beneath a node that is off", [&] { left.SetParent(shelf); }, {3, 4, 0}},
      {"its renderer removed", [&] { right.Get<MeshRenderer>()->RemoveNow(); }, {4, 0}},
      {"a node destroyed with what it holds", [&] { right.DestroyNow(); }, {0}},
      {"the root switched off, which still shows what it holds", [&] { set.SetActive(false); }, {0}},
  };
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(GatheredAt(set, view), step.at) << step.what;
  }
}

TEST_F(RendererTest, ShadowsAreBlueCleanAndGoneAtLowQuality) {
  LightingOf(root.GetScene()).toSun = {0, 1, -1};
  AddSquare(root, {.scale = Vec3(6)}, {.color = {0.8f, 0.8f, 0.8f}});
  auto& caster = AddSquare(root, {.position = {0, 3, -3}});
  DrawFrame();
  const Color shadow = At(0, 0), sunny = At(0, -3);
  EXPECT_LT(shadow.r, sunny.r - 0.15f);
  EXPECT_GT(shadow.b, shadow.r + 0.04f);
  for (float y = -4.5f; y < -1.5f; y += 0.03f) ASSERT_THAT(At(y / 2, y), LooksLike(sunny, 0.005f)) << y;

  caster.GetNode().SetPosition({0, 8, -8});  // Out of the picture, on the same ray of sun.
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike(shadow));
  Renderer::Current().quality = Quality::Low;
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike(sunny));
}

// What lies wholly beyond the shadows' reach is drawn without looking the map up, to the same pixels; a
// surface that starts within the reach keeps its shadow however far beyond it the rest of it runs.
TEST_F(RendererTest, OnlyWhatLiesWhollyBeyondTheShadowsReachIsDrawnWithoutThem) {
  LightingOf(root.GetScene()).toSun = {0, 1, -1};
  Mesh floor = Square();
  Mesh far = Square();
  // Far enough beyond that the floor's middle lies beyond the reach too.
  for (Vertex& vertex : far.vertices) vertex.position = vertex.position * 0.1f + Vec3(0.5f, 0, 10);
  floor.Append(far);
  root.AddChild("Floor", {.scale = Vec3(6)})
      .Add<MeshRenderer>(Share(floor), Material{.color = {0.8f, 0.8f, 0.8f}});
  AddSquare(root, {.position = {0, 3, -3}});
  for (const auto& [reach, shaded] : {std::pair(20.0f, true), std::pair(9.5f, false)}) {
    LightingOf(root.GetScene()).shadowReach = reach;
    DrawFrame();
    EXPECT_EQ(At(0, 0).r < At(0, -3).r - 0.1f, shaded) << reach;
  }
}

TEST_F(RendererTest, ShadowsFollowTheirCasterFromOneFrameToTheNext) {
  LightingOf(root.GetScene()).toSun = {0, 1, -1};
  AddSquare(root, {.scale = Vec3(6)}, {.color = {0.8f, 0.8f, 0.8f}});
  auto& caster = AddSquare(root, {.position = {0, 3, -3}});
  DrawFrame();
  const Color shadow = At(0, 0);
  for (const float x : {2.0f, 0.0f, -2.0f}) {
    caster.GetNode().SetPosition({x, 3, -3});
    DrawFrame();
    DrawFrame();
    EXPECT_THAT(At(x, 0), LooksLike(shadow)) << x;
    EXPECT_GT(At(x == 0 ? 2.0f : 0.0f, 0).r, shadow.r + 0.15f) << x;
  }
}

TEST_F(RendererTest, AShadowOfACasterThatMovesEveryFrameTrailsItByOneFrameAtMost) {
  LightingOf(root.GetScene()).toSun = {0, 1, -1};
  AddSquare(root, {.scale = Vec3(6)}, {.color = {0.8f, 0.8f, 0.8f}});
  auto& caster = AddSquare(root, {.position = {-2, 3, -3}});
  DrawFrame();
  const float shadow = At(-2, 0).r;
  const auto shaded = [&](float x) { return At(x, 0).r < shadow + 0.05f; };
  const float xs[] = {-2, 0, 2, 0, -2};
  for (std::size_t i = 1; i < std::size(xs); ++i) {
    caster.GetNode().SetPosition({xs[i], 3, -3});
    DrawFrame();
    EXPECT_TRUE(shaded(xs[i]) || shaded(xs[i - 1])) << i;
    if (i >= 2 && xs[i - 2] != xs[i]) {
      EXPECT_FALSE(shaded(xs[i - 2])) << i;
    }
  }
}

// A large rigid surface stays on the card and is drawn in its own order, but only the runs of its triangles
// whose boxes the view touches are sent; the rest count as drawn.
TEST_F(RendererTest, OnlyTheRunsOfALargeSurfaceThatTheViewMayTouchAreSent) {
  Mesh strip;
  constexpr int kSquares = 1000;
  for (int i = 0; i < kSquares; ++i) {
    const auto first = static_cast<std::uint32_t>(strip.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), {0, 1}, {1, 1}, {1, 0}})
      strip.vertices.push_back({.position = {corner.x + i, corner.y, 0}, .normal = -kForward});
    strip.AddQuad(first, first + 1, first + 2, first + 3);
  }
  const SharedMesh shared = Share(strip);
  PreparedMesh::Piece& piece = *Prepare(shared).pieces.front();
  WorldList list;
  list.items.push_back({.surface = &piece.surface, .piece = &piece, .bounds = piece.surface.bounds});
  const View view{.eye = {500, 0.5f, -10}, .orthographic = true, .halfSize = {3.5f, 3}};
  Batcher batcher;
  batcher.Build(list, view, std::nullopt, 0);

  std::size_t sent = 0, counted = 0;
  for (const Batch& batch : batcher.Solid()) {
    sent += batch.indexCount / 3;
    counted += batch.indexCount / 3 + batch.leftOut;
  }
  EXPECT_EQ(counted, 2u * kSquares);
  EXPECT_LT(sent, 2u * kSquares / 10);
  const auto isSent = [&](std::size_t index) {
    return std::ranges::any_of(batcher.Solid(), [&](const Batch& batch) {
      return index >= batch.firstIndex && index < batch.firstIndex + batch.indexCount;
    });
  };
  for (std::size_t i = 0; i < piece.surface.indices.size(); i += 3) {
    const bool seen = std::ranges::any_of(std::span(piece.surface.indices).subspan(i, 3), [&](auto v) {
      const Vec3 at = view.Project(piece.surface.vertices[v].position);
      return std::abs(at.x) <= 1 && std::abs(at.y) <= 1;
    });
    if (seen) {
      EXPECT_TRUE(isSent(i)) << i / 3;
    }
  }
}

TEST_F(RendererTest, AShadowMapIsDrawnAgainOnlyWhenItsCastersMoveOrChange) {
  LightingOf(root.GetScene()).toSun = {0, 1, -1};
  AddSquare(root, {.scale = Vec3(6)}, {.color = {0.8f, 0.8f, 0.8f}});
  Node& caster = AddSquare(root, {.position = {0, 3, -3}}).GetNode();
  const auto shadowTrianglesOver = [&](int frames) {
    int triangles = 0;
    for (int i = 0; i < frames; ++i) {
      DrawFrame();
      triangles += Renderer::Current().Stats().shadowTriangles;
    }
    return triangles;
  };
  shadowTrianglesOver(3);
  const struct {
    const char* what;
    std::function<void()> change;
    bool drawnAgain;
  } cases[] = {
      {"nothing", [] {}, false},
      {"moved by a thousandth",
       [&] {
         caster.SetPosition({0.001f, 3, -3});
       },
       false},
      {"moved by a fifth",
       [&] {
         caster.SetPosition({0.2f, 3, -3});
       },
       true},
      {"turned where it stands",
       [&] {
         caster.SetEuler({0, 30, 0});
       },
       true},
      {"joined by another",
       [&] {
         AddSquare(root, {.position = {2, 3, -3}});
       },
       true},
      {"shown coloured otherwise", [&] { caster.Get<MeshRenderer>()->color = kRed; }, false},
  };
  for (const auto& each : cases) {
    each.change();
    EXPECT_EQ(shadowTrianglesOver(2) > 0, each.drawnAgain) << each.what;
    EXPECT_EQ(shadowTrianglesOver(4), 0) << each.what;
  }
}

TEST_F(RendererTest, EachCameraOfASplitScreenKeepsItsOwnShadowMapWhileItsViewStandsStill) {
  LightingOf(root.GetScene()).toSun = {0, 1, -1};
  Camera& upper = root.AddChild("Upper", {.position = {100, 0, -10}}).Add<Camera>();
  upper.orthographic = true;
  upper.viewport = {{0, 0.5f}, {1, 1}};
  camera.viewport = {{0, 0}, {1, 0.5f}};
  for (const float x : {0.0f, 100.0f}) {
    AddSquare(root, {.position = {x, 0, 0}, .scale = Vec3(6)}, {.color = {0.8f, 0.8f, 0.8f}});
    AddSquare(root, {.position = {x, 3, -3}});
  }
  int triangles = 0;
  for (int frame = 0; frame < 6; ++frame) {
    DrawFrame();
    if (frame >= 2) triangles += Renderer::Current().Stats().shadowTriangles;
  }
  EXPECT_EQ(triangles, 0);
  for (const Camera* each : {&camera, &upper}) {
    const float x = each == &upper ? 100 : 0;
    const Color shadow = ColorAt(each->WorldToScreen({x, 0, 0})),
                sunny = ColorAt(each->WorldToScreen({x, -3, 0}));
    EXPECT_LT(shadow.r, sunny.r - 0.15f) << each->GetNode().name;
  }
}

/// The share of the columns across a nearly level edge, white over black, in which some pixel lies between:
/// of the middle half of the frame, or of the columns from `first` to `end`.
float SmoothedShareOfEdge(const Bitmap& frame, int first = -1, int end = -1) {
  if (first < 0) std::tie(first, end) = std::pair(frame.Width() / 4, frame.Width() * 3 / 4);
  int smoothed = 0, columns = 0;
  for (int x = first; x < end; ++x, ++columns) {
    for (int y = 0; y < frame.Height(); ++y) {
      const int red = frame.At(x, y).r;
      if (red > 40 && red < 215) {
        ++smoothed;
        break;
      }
    }
  }
  return static_cast<float>(smoothed) / columns;
}

TEST_F(RendererTest, EdgesAreSmoothedAtHighQualityAndInsidesKeptExact) {
  AddSquare(root, {.position = {0, -3, 0}, .euler = {0, 0, 4}, .scale = Vec3(3)}, Flat(kWhite));
  const Bitmap& frame = DrawFrame();
  EXPECT_GT(SmoothedShareOfEdge(frame), 0.35f);
  EXPECT_THAT(At(0, -3), LooksLike(kWhite, 0));
  EXPECT_THAT(At(0, 3), LooksLike(kBlack, 0));
  Renderer::Current().quality = Quality::Low;
  EXPECT_LT(SmoothedShareOfEdge(DrawFrame()), 0.1f);
}

TEST_F(RendererTest, TheOverlayLiesOverTheSmoothedWorldAndIsDrawnAfreshEachFrame) {
  AddSquare(root, {.position = {0, -3, 0}, .euler = {0, 0, 4}, .scale = Vec3(3)}, Flat(kWhite));
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<Canvas>();
  Shape& cover = AddShape(canvas, "Cover", {.anchors = {{0, 0}, {0.5f, 1}}}, {.fill = kRed});
  AddShape(canvas, "Veil", {.anchors = anchor::kTopRight, .at = {-100, -100}, .size = {200, 200}},
           {.fill = Color{0, 0, 1, 0.5f}});
  const Bitmap& frame = DrawFrame();
  const int quarter = frame.Width() / 4, half = frame.Width() / 2;
  for (int x = 0; x < half - 1; ++x) {
    for (int y = 0; y < frame.Height(); ++y) ASSERT_EQ(frame.At(x, y), ToPixel(kRed)) << x << ", " << y;
  }
  EXPECT_GT(SmoothedShareOfEdge(frame, half, half + quarter), 0.35f);
  EXPECT_THAT(ColorAt({1080 - 100, 1920 - 100}), LooksLike({0, 0, 0.5f, 1}));

  // The overlay's layer starts afresh in every frame.
  cover.GetNode().SetActive(false);
  EXPECT_GT(SmoothedShareOfEdge(DrawFrame(), quarter, half), 0.35f);
}

/// Draws a frame into a framebuffer of its own, that holds nothing to begin with, as a window's frame may,
/// and reads back what it stores. A depth buffer wider than the frame is one that the world cannot borrow.
Bitmap DrawFrameInto(Engine& engine, int depthWider = 0) {
  const glm::ivec2 size = Screen::WindowPixels();
  gl::Object framebuffer(gl::Kind::Framebuffer), color(gl::Kind::Renderbuffer), depth(gl::Kind::Renderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  for (auto [buffer, storage, attachment, wider] :
       {std::tuple(&color, GLenum{GL_RGBA8}, GL_COLOR_ATTACHMENT0, 0),
        std::tuple(&depth, GLenum{GL_DEPTH_COMPONENT24}, GL_DEPTH_ATTACHMENT, depthWider)}) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer->Name());
    glRenderbufferStorage(GL_RENDERBUFFER, storage, size.x + wider, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer->Name());
  }
  glViewport(0, 0, size.x, size.y);
  gl::ClearColor({0, 0, 0, 0});
  engine.Frame([] { Renderer::Current().Draw(); });
  return gl::ReadPixels(size.x, size.y);
}

// Beneath an opaque bar at the screen's edge, and deep inside an opaque box elsewhere, the world is drawn
// only as far as the edge filter reads, and not filtered at all: no pixel that shows may change. The white
// square's sides run beneath the bar's top and the box's sides, where the filter walks along them into them,
// and the frame before held no white square, which would show in any pixel that the world had left out. A
// cover not quite opaque has nothing left out beneath it.
TEST_F(RendererTest, OpaqueBarsAndBoxesOverTheWorldChangeNoPixelOfTheFrame) {
  const auto within = [](int x, int y, glm::ivec4 box, int margin) {
    return x >= box.x - margin && x < box.z + margin && y >= box.y - margin && y < box.w + margin;
  };
  const struct {
    const char* what;
    Pose square;
    Placement cover;
    glm::ivec4 covered;  ///< The cover's pixels, x, y from the top left up to z, w; its soft fringe differs.
  } kCases[] = {
      // 480 units are 80 of the window's 320 rows; the bar runs off the screen at the bottom and the sides.
      {"a bar",
       {.position = {0, -3.2f, 0}, .euler = {0, 0, 4}, .scale = Vec3(1.5f)},
       {anchor::kBottomEdge, {0, -20}, {40, 500}, {0.5f, 0}},
       {0, 240, 180, 320}},
      // 600 by 480 units are 100 by 80 of the window's pixels.
      {"a box",
       {.position = {0, -1, 0}, .euler = {0, 0, 4}, .scale = Vec3(2)},
       {.at = {0, 0}, .size = {600, 480}},
       {40, 120, 140, 200}},
  };
  for (const auto& each : kCases) {
    Node& scene = root.AddChild("Scene");
    MeshRenderer& square = AddSquare(scene, each.square, Flat(kWhite));
    AddSquare(scene, {.position = {0, 3, 0}, .euler = {0, 0, -3}, .scale = Vec3(2)}, Flat(kGreen));
    Node& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    Shape& cover = AddShape(canvas, "Cover", each.cover, {.fill = kRed});
    square.SetEnabled(false);
    DrawFrameInto(engine);
    square.SetEnabled(true);
    const Bitmap cut = DrawFrameInto(engine);
    cover.style.fill = kRed.WithAlpha(0.997f);
    const Bitmap whole = DrawFrameInto(engine);
    for (int y = 0; y < cut.Height(); ++y) {
      for (int x = 0; x < cut.Width(); ++x) {
        if (!within(x, y, each.covered, 2)) {
          ASSERT_EQ(cut.At(x, y), whole.At(x, y)) << each.what << " at " << x << ", " << y;
        } else if (within(x, y, each.covered, -2)) {
          ASSERT_EQ(cut.At(x, y), ToPixel(kRed)) << each.what << " at " << x << ", " << y;
        }
      }
    }
    EXPECT_GT(SmoothedShareOfEdge(cut), 0.35f) << each.what;
    scene.DestroyNow();
  }
}

// The world's picture is drawn with the depth of the frame that it ends in, and a window's two frames share
// one depth buffer: each use of it writes every depth that it tests, so no frame may differ by a pixel from
// one drawn with depths of its own. The red square lies nearer than the white one and is drawn first.
TEST_F(RendererTest, FramesThatShareTheirDepthShowWhatTheyShowWithDepthsOfTheirOwn) {
  AddSquare(root, {.position = {0, -3, 0}, .euler = {0, 0, 4}, .scale = Vec3(3)}, Flat(kWhite));
  AddSquare(root, {.position = {1, -2, -1}, .euler = {0, 0, -7}, .scale = Vec3(1.5f)}, Flat(kRed));
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<Canvas>();
  AddShape(canvas, "Veil", {.anchors = {{0.5f, 0}, {1, 1}}}, {.fill = Color{0, 0, 1, 0.5f}});
  const glm::ivec2 size = Screen::WindowPixels();
  const Bitmap apart = DrawFrameInto(engine, 1);
  ASSERT_GT(std::ranges::count(apart.Pixels(), ToPixel(kRed)), 0);

  gl::Object depth(gl::Kind::Renderbuffer);
  std::array<gl::Target, 2> frames;
  for (int i = 0; i < 4; ++i) {
    frames[i % 2].Bind(size.x, size.y, 0, &depth);
    EXPECT_EQ(gl::BoundDepth(size.x, size.y), depth.Name());
    EXPECT_EQ(gl::BoundDepth(size.x + 1, size.y), 0u);
    gl::ClearColor({0, 0, 0, 0});
    engine.Frame([] { Renderer::Current().Draw(); });
    const Bitmap shared = gl::ReadPixels(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x)
        ASSERT_EQ(shared.At(x, y), apart.At(x, y)) << x << ", " << y << ", " << i;
    }
  }
}

// A desktop that composes windows shows what lies behind one through any pixel that is not opaque.
TEST_F(RendererTest, EveryFrameEndsOpaqueWhateverItShows) {
  AddSquare(root, {.position = {0, -3, 0}, .euler = {0, 0, 4}, .scale = Vec3(3)}, Flat(kWhite));
  AddSquare(root, {.position = {0, 3, 0}}, Flat(kRed.WithAlpha(0.5f)));
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<Canvas>();
  AddShape(canvas, "Veil", {.anchors = {{0.5f, 0}, {1, 1}}}, {.fill = Color{0, 0, 1, 0.5f}});
  WorldCover& cover = canvas.Add<WorldCover>();
  WorldCover& splash = canvas.Add<WorldCover>(true);
  const struct {
    const char* what;
    Quality quality;
    WorldCover* covered;
    bool camera = true;
  } kFrames[] = {
      {"the world smoothed", Quality::High, nullptr},
      {"the world as it is drawn", Quality::Low, nullptr},
      {"no camera", Quality::High, nullptr, false},
      {"a cover", Quality::High, &cover},
      {"a cover that warms the world", Quality::High, &splash},
      {"a cover that warms the world, not smoothed", Quality::Low, &splash},
  };
  for (const glm::ivec2 size : {glm::ivec2(180, 320), glm::ivec2(320, 320)}) {
    Screen::SetWindowPixels(size.x, size.y);
    for (const auto& frame : kFrames) {
      Renderer::Current().quality = frame.quality;
      for (WorldCover* each : {&cover, &splash}) each->SetEnabled(each == frame.covered);
      camera.SetEnabled(frame.camera);
      // Out of sight, the world is drawn in turns, and not every frame is smoothed.
      for (int i = 0; i < 3; ++i) {
        const Bitmap drawn = DrawFrameInto(engine);
        const auto seeThrough =
            std::ranges::count_if(drawn.Pixels(), [](Pixel pixel) { return pixel.a < 255; });
        ASSERT_EQ(seeThrough, 0) << frame.what << " at " << size.x << " x " << size.y << ", frame " << i;
      }
    }
  }
}

TEST_F(RendererTest, CamerasShareTheScreenByViewportOrderAndLayerBetweenBars) {
  Screen::SetWindowPixels(320, 320);
  AddSquare(root, {.scale = Vec3(50)}, Flat(kRed)).GetNode().layer = 3;
  Camera& inset = camera.GetNode().AddChild("Inset").Add<Camera>();
  inset.viewport = {{0, 0.5f}, {1, 1}};
  inset.sky = Sky{kBlue, kBlue};
  inset.layers = 1;
  EXPECT_EQ(DrawFrame().At(5, 160), ToPixel(kBlack));
  EXPECT_THAT(ColorAt({500, 900}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({500, 1000}), LooksLike(kBlue));
  inset.order = -1;
  DrawFrame();
  EXPECT_THAT(ColorAt({500, 1000}), LooksLike(kRed));
}

TEST_F(RendererTest, NothingIsDrawnBehindACoverUntilItHasGone) {
  AddSquare(root, {.scale = Vec3(50)}, Flat(kRed));
  Node& panel = root.AddChild("Panel").Add<WorldCover>().GetNode();
  DrawFrame();
  EXPECT_THAT(ColorAt({500, 900}), LooksLike(kBlack));
  panel.DestroyNow();
  DrawFrame();
  EXPECT_THAT(ColorAt({500, 900}), LooksLike(kRed));
}

TEST_F(RendererTest, AWarmingCoverMeetsTheKindsOfDrawOneAFrameOutOfSightAndThenShowsTheWorldWhole) {
  AddSquare(root, {.position = {-1.5f, 0, 0}}, Flat(kRed));
  AddSquare(root, {.position = {1.5f, 0, 0}}, {.color = kGreen, .glow = kGreen});
  AddSquare(root, {.position = {0, 3, 0}}, Flat(kWhite)).Slot(0).texture =
      MakeSprite(Bitmap(2, 2, kBlue)).texture;
  AddSquare(root, {.position = {0, -3, 0}}, Flat(kRed.WithAlpha(0.5f)));
  WorldCover& cover = root.AddChild("Splash").Add<WorldCover>(true);
  int frames = 0;
  for (; frames < 20 && (frames == 0 || !Renderer::Current().IsWorldWarm()); ++frames) {
    DrawFrame();
    EXPECT_THAT(At(-1.5f, 0), testing::Not(LooksLike(kRed)));
  }
  // The smoothing, the sky, the shadows, a picture and four surfaces, one a frame.
  EXPECT_GE(frames, 6);
  EXPECT_LT(frames, 20);
  cover.SetEnabled(false);
  DrawFrame();
  EXPECT_THAT(At(-1.5f, 0), LooksLike(kRed));
  EXPECT_THAT(At(1.5f, 0), LooksLike(kGreen));
  EXPECT_THAT(At(0, 3), LooksLike(kBlue));
  EXPECT_THAT(At(0, -3), LooksLike({0.5f, 0, 0}));
}

TEST_F(RendererTest, FogThickensWithDepthAndTexturesScroll) {
  LightingOf(root.GetScene()).fog = {.enabled = true, .color = kBlue, .start = 10, .end = 30};
  AddSquare(root, {.position = {0, 3, 10}}, Flat(kRed));
  Bitmap stripes(2, 1, kRed);
  stripes.At(1, 0) = ToPixel(kGreen);
  Material& belt = AddSquare(root, {}, Flat(kWhite)).Slot(0);
  belt.texture = MakeSprite(stripes, {.smooth = false, .repeat = true}).texture;
  belt.uvScroll = {0.5f, 0};
  DrawFrame();
  EXPECT_THAT(At(0, 3), LooksLike({0.5f, 0, 0.5f}));
  EXPECT_THAT(At(-0.5f, 0), LooksLike(kRed));
  RunSeconds(1);
  DrawFrame();
  EXPECT_THAT(At(-0.5f, 0), LooksLike(kGreen));
}

// What lies wholly short of the fog is drawn without it; a slab whose middle is short of it and whose far
// end is well into it must still fade there.
TEST_F(RendererTest, FogIsLeftOutOnlyOfWhatLiesWhollyShortOfItsStart) {
  Node& slab = AddSquare(root, {.position = {0, 2, -1}, .euler = {0, 75, 0}, .scale = {8, 1, 1}}, Flat(kRed))
                   .GetNode();
  AddSquare(root, {.position = {0, -3, -5}}, Flat(kGreen));
  DrawFrame();
  Vec3 nearEnd = slab.ToWorld({-0.8f, 0, 0}), farEnd = slab.ToWorld({0.8f, 0, 0});
  if (nearEnd.z > farEnd.z) std::swap(nearEnd, farEnd);
  ASSERT_GT(farEnd.z + 10, 14.0f);
  ASSERT_LT(slab.Position().z + 10, 10.0f);

  LightingOf(root.GetScene()).fog = {.enabled = true, .color = kBlue, .start = 10, .end = 20};
  DrawFrame();
  const float share = (farEnd.z + 10 - 10) / 10;
  EXPECT_THAT(ColorAt(camera.WorldToScreen(farEnd)), LooksLike({1 - share, 0, share}, 0.05f));
  EXPECT_THAT(ColorAt(camera.WorldToScreen(nearEnd)), LooksLike(kRed));
  EXPECT_THAT(At(0, -3), LooksLike(kGreen));
}

TEST_F(RendererTest, ASkinnedCrowdFollowsItsBonesInOneDrawCall) {
  Mesh mesh = Square();
  mesh.bindPoses = {Mat4(1), Pose{.position = {0, 1, 0}}.Matrix()};
  for (Vertex& vertex : mesh.vertices) vertex.skin = {{0, 1}, 0.5f};
  const SharedMesh figure = Share(mesh);
  for (int i = 0; i < 144; ++i) {
    // Only the second bone brings it into sight, so culling must go by the bones too.
    Node& node = root.AddChild("Figure", {.position = {0, -20, i * 0.01f}});
    auto& renderer = node.Add<MeshRenderer>(figure, Flat(i == 0 ? kRed : kBlue));
    renderer.bones = {node, node.AddChild("Bone", {.position = {0, 45, 0}})};
    renderer.castsShadow = false;
  }
  DrawFrame();
  EXPECT_THAT(At(0, 2), LooksLike(kRed));
  EXPECT_EQ(Renderer::Current().Stats().draws, 2);  // With the sky.
}

/// A ball of 825 vertices, more than a rigid mesh may have to be joined with others, in bands of colour.
Mesh Ball() {
  constexpr int kAround = 32, kUp = 24;
  Mesh mesh;
  for (int row = 0; row <= kUp; ++row) {
    for (int column = 0; column <= kAround; ++column) {
      const Vec3 at = FromEuler({90.0f - 180.0f * row / kUp, 360.0f * column / kAround, 0}) * kForward;
      mesh.vertices.push_back(
          {.position = at, .normal = at, .color = {column % 2 ? 1.0f : 0.3f, row % 3 / 2.0f, 1}});
    }
  }
  for (int row = 0; row < kUp; ++row) {
    for (int column = 0; column < kAround; ++column) {
      const auto corner = [&](int down, int across) -> std::uint32_t {
        return (row + down) * (kAround + 1) + column + across;
      };
      mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
  }
  return mesh;
}

TEST_F(RendererTest, ASkinnedModelLeftWithoutItsBacksShowsWhatTheCardsOwnCullingShows) {
  camera.orthographic = false;
  camera.GetNode().SetLocalPosition({0.3f, 0.4f, -6});
  Mesh ball = Ball();
  const SharedMesh rigid = Share(ball);
  ball.bindPoses = {Mat4(1)};
  const SharedMesh skinned = Share(ball);
  std::vector<Handle<MeshRenderer>> balls;
  for (const Pose& pose :
       {Pose{.position = {0, -1.1f, 0}}, Pose{.position = {0, 1.1f, 0}, .scale = {-1, 1, 1}}}) {
    MeshRenderer& renderer = root.AddChild("Ball", pose).Add<MeshRenderer>(rigid);
    renderer.castsShadow = false;
    balls.emplace_back(renderer);
  }
  const Bitmap onTheCard = DrawFrame();
  const int triangles = Renderer::Current().Stats().triangles;
  for (const Handle<MeshRenderer>& renderer : balls) {
    renderer->mesh = skinned;
    renderer->bones = {renderer->GetNode()};
  }
  EXPECT_TRUE(std::ranges::equal(DrawFrame().Pixels(), onTheCard.Pixels()));
  EXPECT_EQ(Renderer::Current().Stats().triangles, triangles);
  EXPECT_THAT(ColorAt(camera.WorldToScreen({0, -1.1f, -1})), testing::Not(LooksLike(kBlack)));
}

TEST_F(RendererTest, MergingASetKeepsItsPictureAndCullsWhatIsOutOfSight) {
  Node& set = root.AddChild("Set", {.position = {0.5f, 0, 0}, .euler = {0, 0, 90}});
  for (int i = 0; i < 400; ++i) {
    const Pose pose{.position = {(i - 200) * 0.5f, 0, 0}, .scale = {i % 3 ? 0.2f : -0.2f, 1, 1}};
    AddSquare(set, pose, Flat(i % 2 ? kRed : kGreen)).castsShadow = false;
  }
  const Handle<MeshRenderer> glass = AddSquare(set, {.position = {0, 0, -1}}, Flat(kBlue.WithAlpha(0.5f)));
  const Bitmap before = DrawFrame();
  MergeStatic(set);
  EXPECT_TRUE(std::ranges::equal(DrawFrame().Pixels(), before.Pixels()));
  EXPECT_TRUE(glass);
  EXPECT_LT(set.FindAll<MeshRenderer>().size(), 20u);
  EXPECT_LT(Renderer::Current().Stats().triangles, 200);
}

TEST_F(RendererTest, MergingAModelOfTwoSlotsKeepsItsPictureAndOnlyTheVerticesThatEachUses) {
  Mesh two = Square(0);
  two.Append(Square(1), Compose({3, 0, 0}, Quat(1, 0, 0, 0), Vec3(1)));
  Node& set = root.AddChild("Set");
  MeshRenderer& model = set.AddChild("Model").Add<MeshRenderer>(Share(two), Flat(kRed));
  model.materials.push_back(Flat(kGreen));
  model.castsShadow = false;
  const Bitmap before = DrawFrame();
  MergeStatic(set);
  EXPECT_TRUE(std::ranges::equal(DrawFrame().Pixels(), before.Pixels()));
  // The two colours are worked into the vertices, so one part holds both slots: eight vertices, not each
  // slot's triangles with all eight.
  const std::vector<MeshRenderer*> merged = set.FindAll<MeshRenderer>();
  ASSERT_EQ(merged.size(), 1u);
  const PreparedMesh& prepared = Prepare(merged.front()->mesh);
  ASSERT_EQ(prepared.pieces.size(), 1u);
  EXPECT_EQ(prepared.pieces.front()->surface.vertices.size(), 8u);
}

/// A square painted in its vertices, for a material that leaves them their colour.
SharedMesh PaintedSquare(Color color) {
  Mesh mesh = Square();
  for (Vertex& vertex : mesh.vertices) vertex.color = color;
  return Share(mesh);
}

TEST_F(RendererTest, AFarCopyIsDrawnWhereAMetreSpansLessThanItsShareAndMergingKeepsItForItsPatch) {
  camera.orthographic = false;
  camera.fieldOfView = 45;
  // A metre at 20 units from the camera spans this share of the picture's height.
  const float share = 1 / (2 * std::tan(glm::radians(22.5f)) * 20);
  Node& set = root.AddChild("Set");
  constexpr std::array kAlong{0.0f, -1.2f, 1.2f};
  const Vec3 half(0.5f);
  MeshRenderer& piece =
      set.AddChild("Piece", {.scale = half}).Add<MeshRenderer>(PaintedSquare(kRed), Flat(kWhite));
  piece.DrawFarBelow(share, PaintedSquare(kGreen));
  set.AddChild("Plain", {.position = kRight * kAlong[2], .scale = half})
      .Add<MeshRenderer>(PaintedSquare(kBlue), Flat(kWhite));
  set.AddChild("Gone", {.position = kRight * kAlong[1], .scale = half})
      .Add<MeshRenderer>(PaintedSquare(Color{1, 1, 0}), Flat(kWhite))
      .DrawFarBelow(share, Share(Mesh{}));
  // Colours at the piece, the plain one and the one left out far off, with the set at a depth.
  const auto seen = [&](float depth) {
    set.SetLocalPosition({0, 0, depth - 10});
    DrawFrame();
    std::array<Color, 3> colors;
    for (int i = 0; i < 3; ++i)
      colors[i] = ColorAt(camera.WorldToScreen(set.Position() + kRight * kAlong[i]));
    return colors;
  };
  for (const bool merged : {false, true}) {
    SCOPED_TRACE(merged ? "merged" : "apart");
    const auto near = seen(10), far = seen(40);
    EXPECT_THAT(near[0], LooksLike(kRed));
    EXPECT_THAT(near[1], LooksLike(Color{1, 1, 0}));
    EXPECT_THAT(near[2], LooksLike(kBlue));
    EXPECT_THAT(far[0], LooksLike(kGreen));
    EXPECT_THAT(far[1], LooksLike(kBlack));
    EXPECT_THAT(far[2], LooksLike(kBlue));
    // Just nearer than the share's depth the whole is still drawn, just further the copy.
    EXPECT_THAT(seen(19)[0], LooksLike(kRed));
    EXPECT_THAT(seen(21)[0], LooksLike(kGreen));
    if (merged) break;
    MergeStatic(set);
    // The three lie in one patch of one material: one renderer, far copy and all.
    ASSERT_EQ(set.FindAll<MeshRenderer>().size(), 1u);
  }
}

/// What the heap holds in use, blocks mapped apart included.
std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// The table of prepared meshes is not walked each frame: a mesh tells when it has gone, or is looked at each
// frame if it was shared in a way that cannot tell.
TEST(PreparedMeshTest, WhatWasPreparedForAMeshIsKeptWhileItLivesAndFreedWithTheFirstSweepAfterItGoes) {
  Mesh grid;
  for (int i = 0; i < 4000; ++i) grid.Append(Square(), Pose{.position = {i * 3.0f, 0, 0}}.Matrix());
  const std::function<SharedMesh()> shared[] = {
      [&] { return Share(grid); },
      [&] { return std::make_shared<const Mesh>(grid); },
      [&] { return ShareToDrawOnly(grid); },
  };
  for (std::size_t way = 0; way < std::size(shared); ++way) {
    ReleaseUnusedMeshes();
    SharedMesh mesh = shared[way]();
    const PreparedMesh* const prepared = &Prepare(mesh);
    const Surface& surface = prepared->pieces.at(0)->surface;
    ASSERT_EQ(surface.indices.size(), 6u * 4000) << way;
    [[maybe_unused]] const std::size_t kept =
        surface.vertices.capacity() * sizeof(SurfaceVertex) + surface.indices.capacity() * 4;
    [[maybe_unused]] const std::size_t held = HeapInUse();
    ReleaseUnusedMeshes();
    [[maybe_unused]] const std::size_t stillHeld = HeapInUse();
    mesh.reset();
    [[maybe_unused]] const std::size_t gone = HeapInUse();
    ReleaseUnusedMeshes();
#ifndef __SANITIZE_ADDRESS__
    EXPECT_GT(stillHeld + kept / 2, held) << way;
    EXPECT_LE(HeapInUse() + kept, gone) << way;
#endif
  }
  // Handed over and let go before it was ever prepared.
  ReleaseUnusedMeshes();
  [[maybe_unused]] const std::size_t before = HeapInUse();
  ShareToDrawOnly(grid);
  ReleaseUnusedMeshes();
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(HeapInUse(), before + 10'000);
#endif
}

TEST_F(RendererTest, AMergedSetLetsItsMeshGoOnceTakenApartAndDrawsTheSameInANewContext) {
  Node& outer = root.AddChild("Outer");
  Node& set = outer.AddChild("Set", {.euler = {0, 0, 90}});
  // Red makes a piece that stays on the card; green, which casts no shadow, one small enough to be joined
  // with others each frame.
  for (int i = 0; i < 300; ++i) {
    AddSquare(set, {.position = {(i - 150) * 0.02f, 0, 0}, .scale = {0.01f, 1, 1}}, Flat(kRed));
  }
  AddSquare(set, {.position = {0, 2.5f, 0}, .scale = Vec3(0.5f)}, Flat(kGreen)).castsShadow = false;
  AddSquare(outer, {.position = {2.5f, 0, 0}, .scale = Vec3(0.5f)}, Flat(kBlue));
  const Bitmap before = DrawFrame();
  EXPECT_THAT(At(0, 2.5f), LooksLike(kRed));
  EXPECT_THAT(At(-2.5f, 0), LooksLike(kGreen));
  EXPECT_THAT(At(2.5f, 0), LooksLike(kBlue));

  MergeStatic(set);
  const std::vector<MeshRenderer*> merged = set.FindAll<MeshRenderer>();
  ASSERT_EQ(merged.size(), 2u);
  [[maybe_unused]] const std::size_t heldWhole = HeapInUse();
  for (MeshRenderer* renderer : merged) Prepare(renderer->mesh);
    // The pieces hold less than the meshes did, which they would be added to if those were kept. The C
    // library counts only its own heap, which the address checker's allocator leaves empty.
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(HeapInUse(), heldWhole);
#endif
  EXPECT_TRUE(std::ranges::equal(DrawFrame().Pixels(), before.Pixels()));

  MergeStatic(outer);  // Merged again within a larger set, as the first merge left it.
  EXPECT_EQ(outer.FindAll<MeshRenderer>().size(), 3u);
  gl::ForgetObjects();  // As when the context goes: the pieces are sent again from what is kept of them.
  EXPECT_TRUE(std::ranges::equal(DrawFrame().Pixels(), before.Pixels()));
}

TEST_F(RendererTest, LinesTrailsAndRadialSpritesCoverWhatTheyShould) {
  auto& line = root.Add<LineRenderer>();
  line.points = {{-2, 4, 0}, {0, 4, 0}, {0, 4, 0}, {0, 3, 0}};
  line.width = 0.4f;
  root.Add<SpriteRenderer>(MakeSprite(Bitmap(4, 4, kGreen)), 2).fillAmount = 0.3f;
  auto& trail = root.AddChild("Comet", {.position = {-2, -3, 0}}).Add<TrailRenderer>();
  trail.width = 1;
  RunFrames();
  trail.GetNode().SetPosition({2, -3, 0});
  DrawFrame();
  EXPECT_THAT(At(-1, 4.1f), LooksLike(kWhite));
  EXPECT_THAT(At(0.1f, 3.3f), LooksLike(kWhite));
  EXPECT_THAT(At(0.8f, 0.8f), LooksLike(kGreen));
  EXPECT_THAT(At(0.5f, -0.5f), LooksLike(kBlack));
  EXPECT_THAT(At(0, -3), LooksLike(kWhite));
  RunSeconds(trail.seconds);
  DrawFrame();
  EXPECT_THAT(At(0, -3), LooksLike(kBlack));
}

TEST_F(RendererTest, ATubeRunsThroughTheChildrenOfItsNodeAndOnToItsEnd) {
  Node& rope = root.AddChild("Rope");
  auto& tube = rope.Add<TubeRenderer>();
  tube.radius = 0.3f;
  tube.material = Flat(kWhite);
  rope.AddChild("Link 0", {.position = {-2, 1, 0}});
  rope.AddChild("Link 1", {.position = {0, 1, 0}});
  rope.AddChild("Hidden", {.position = {3, 3, 0}}).SetActive(false);
  tube.end = root.AddChild("Plug", {.position = {0, -1, 0}});
  DrawFrame();
  EXPECT_THAT(At(-1, 1.2f), LooksLike(kWhite));
  EXPECT_THAT(At(0.1f, 0), LooksLike(kWhite));
  EXPECT_THAT(At(-1, 1.5f), LooksLike(kBlack));
  EXPECT_THAT(At(1.5f, 2), LooksLike(kBlack));
}

TEST_F(RendererTest, SpritesWhollyTooNearOrTooFarToBeSeenAreLeftOutButStillCountInTheWorld) {
  const Sprite sprite = MakeSprite(Bitmap(4, 4, kGreen));
  for (const float z : {-20.0f, 0.0f, 60.0f})
    root.AddChild("Sign", {.position = {0, 0, z}}).Add<SpriteRenderer>(sprite, 2);
  const auto gather = [&] {
    WorldList list;
    GatherDrawables(root, camera.GetView(), list);
    return list;
  };
  // A picture's view is framed round what it gathers, so there nothing is left out.
  EXPECT_EQ(gather().items.size(), 3u);

  camera.orthographic = false;
  camera.farDepth = 50;
  const WorldList list = gather();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_NEAR(list.items[0].bounds.Center().z, 0, 1e-4f);
  const Bounds world = list.TotalBounds();
  EXPECT_NEAR(world.min.z, -20, 1e-4f);
  EXPECT_NEAR(world.max.z, 60, 1e-4f);
  EXPECT_NEAR(world.max.x - world.min.x, 2, 1e-4f);
  DrawFrame();
  EXPECT_THAT(ColorAt(camera.WorldToScreen({0, 0, 0})), LooksLike(kGreen));
}

TEST_F(RendererTest, JoinedModelsThatShrinkAndGrowFromFrameToFrameShowJustWhatIsThere) {
  std::vector<Node*> squares;
  for (int i = 0; i < 60; ++i) {
    const Pose pose{.position = {(i % 6 - 2.5f) * 0.6f, (i / 6 - 4.5f) * 0.6f, 0}, .scale = Vec3(0.25f)};
    MeshRenderer& square = AddSquare(root, pose, Flat(kRed));
    square.castsShadow = false;
    squares.push_back(&square.GetNode());
  }
  // One, then all of them, more than the room that the first frame's left, then one again, which must not
  // bring back what the last frame sent.
  for (const std::size_t shown : {1u, 60u, 1u}) {
    for (std::size_t i = 0; i < squares.size(); ++i) squares[i]->SetActive(i < shown);
    DrawFrame();
    EXPECT_THAT(At(-1.5f, -2.7f), LooksLike(kRed)) << shown;
    EXPECT_THAT(At(1.5f, 2.7f), LooksLike(shown > 1 ? kRed : kBlack)) << shown;
    // With the sky's two.
    EXPECT_EQ(Renderer::Current().Stats().triangles, static_cast<int>(2 * shown + 2)) << shown;
  }
}

TEST_F(RendererTest, ParticlesShowInTheWorldAndOnACanvas) {
  root.AddChild("Puff", {.position = {0, 3, 0}})
      .Add<ParticleEmitter>(ParticleOptions{.burst = 1, .speed = 0, .size = 1, .colors = {kRed}});
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.AddChild("Spark").Add<UiParticles>(ParticleOptions{
      .burst = 1, .speed = 600, .direction = kRight, .spread = 0, .size = 100, .colors = {kGreen}});
  RunSeconds(0.5f);
  DrawFrame();
  EXPECT_THAT(At(0, 3), LooksLike(kRed));
  EXPECT_THAT(ColorAt({840, 960}), LooksLike(kGreen));
}

TEST_F(RendererTest, AModelsPictureIsMadeOnceWhenFirstShownAndDisturbsNothing) {
  int builds = 0;
  const auto build = [&builds](Node& model) {
    ++builds;
    Random().Value();
    model.Add<Camera>();
    AddSquare(model, {.position = {7, 7, 0}, .euler = {0, 180, 45}}, Flat(kRed));
  };
  const Sprite picture = PictureOf("diamond", build, {.width = 64, .height = 64, .yaw = 0, .pitch = 0});
  EXPECT_EQ(PictureOf("diamond", build), picture);
  DrawFrame();
  EXPECT_EQ(builds, 0);

  AddSquare(root, {.scale = Vec3(9)}, Flat(kBlue));
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.AddChild("Icon").Add<Image>().sprite = picture;
  RandomSource rules = Random();
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
  EXPECT_THAT(At(0, 4), LooksLike(kBlue));
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Random().Value(), rules.Value());
  EXPECT_EQ(Camera::Main(), &camera);

  const Bitmap& pixels = picture.texture->Pixels();
  EXPECT_EQ(pixels.At(8, 8).a, 0);
  EXPECT_EQ(pixels.At(32, 6), ToPixel(kRed));
  EXPECT_TRUE(
      std::ranges::any_of(pixels.Pixels(), [](Pixel p) { return p.r == 255 && p.a > 0 && p.a < 255; }));
}

TEST_F(RendererTest, AShotCroppedToABandOfRowsPaintsThoseRowsOfTheWholePicture) {
  // A lit square turned across the bands, before a sky that runs from its horizon colour up.
  AddSquare(root, {.position = {0, 0.2f, 6}, .euler = {20, 30, 10}}, Material{.color = kRed});
  const View view{.rotation = FromEuler({-10, 0, 0}), .halfSize = {0.4f, 0.5f}};
  WorldList list;
  GatherDrawables(root, view, list);
  const Shot whole{
      .view = view, .lighting = {.toSun = Normalized(Vec3(1, 1, -1))}, .sky = Sky{kBlue, kWhite}};
  constexpr int kWidth = 48, kHeight = 64, kRows = 24;
  const auto paint = [&](const Shot& shot, int height) {
    const gl::StateScope restore;
    gl::Target target;
    target.Bind(kWidth, height);
    WorldPainter().Paint(list, shot);
    return gl::ReadPixels(kWidth, height);
  };
  const Bitmap expected = paint(whole, kHeight);

  int apart = 0, compared = 0;
  for (int first = 0; first < kHeight; first += kRows) {  // From the bottom; the last reaches past the top.
    Shot band = whole;
    band.rows = Vec2(first, first + kRows) / static_cast<float>(kHeight) * 2.0f - 1.0f;
    const Bitmap painted = paint(band, kRows);
    for (int y = 0; y < kRows; ++y) {
      const int inWhole = kHeight - first - kRows + y;  // Both are upright.
      if (inWhole < 0) continue;
      for (int x = 0; x < kWidth; ++x, ++compared) {
        const Pixel a = painted.At(x, y), b = expected.At(x, inWhole);
        apart += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
      }
    }
  }
  EXPECT_EQ(compared, kWidth * kHeight);
  EXPECT_EQ(apart, 0);
  EXPECT_TRUE(std::ranges::any_of(expected.Pixels(), [](Pixel p) { return p.r > 100 && p.g < 60; }));
  EXPECT_NE(expected.At(0, 0), expected.At(0, kHeight - 1));  // The sky's colours run across the bands.
}

}  // namespace
}  // namespace kestrow
