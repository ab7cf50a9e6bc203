/*
 * Draws canvases into a frame and reads back single pixels to check shapes, images, fills, clips
 * and the order of painting. Other tests look at what the renderer reports: which pixels are
 * hidden by opaque boxes, how many draws a frame took, and when and on which thread its
 * preparations ran. Most points are given as offsets from the middle of the canvas, in canvas
 * units.
 */
#include <thread>

#include <EGL/egl.h>

#include "engine/frame/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "support/drawing_fixture.h"

namespace kestrow {
namespace gl {

// GoogleTest finds this by the namespace of its argument, so it has to stay in gl itself, outside
// the unnamed namespace. It makes a failed comparison of hidden parts readable.
void PrintTo(const HiddenParts& hidden, std::ostream* out) {
  *out << "rows " << hidden.bottom << " and " << hidden.top << ", boxes";
  for (const PixelBox& box : hidden.boxes)
    *out << " (" << box.min.x << ", " << box.min.y << ") to (" << box.max.x << ", " << box.max.y << ")";
}

}  // namespace gl
namespace {

const Vec2 kMiddle{540, 960};

class UiPainting : public DrawingFixture {
 protected:
  // Counts from the middle of the canvas, with y upwards.
  Color At(float x, float y) const { return ColorAt(kMiddle + Vec2(x, y)); }

  Node& canvas = AddCanvas(root, "Canvas");
};

TEST_F(UiPainting, AShapeHasRoundCornersAnOutlineAndItsGroupsAlpha) {
  Shape& shape = AddShape(canvas, "Box", {.size = {600, 600}},
                          {.fill = kRed, .radius = 100, .outline = 20, .outlineColor = kBlue});
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
  EXPECT_THAT(At(270, 0), LooksLike(kRed));
  // The box ends at 300 and its outline lies inside, from 280 on.
  EXPECT_THAT(At(290, 0), LooksLike(kBlue));
  // The corner's arc is centred on 200, 200, and this point is about 127 away from it, beyond the
  // radius of 100.
  EXPECT_THAT(At(290, 290), LooksLike(kBlack));

  canvas.Add<Group>().alpha = 0.5f;
  shape.greyscale = 1;
  DrawFrame();
  // Grey keeps about 0.3 of pure red, and the group's alpha halves that over black.
  EXPECT_THAT(At(0, 0), LooksLike({0.15f, 0.15f, 0.15f}));
}

// The renderer leaves the world out beneath the rows and boxes that these say are covered, so a pixel counts
// only where nothing of the world can show through it.
TEST_F(UiPainting, OpaqueBoxesHideTheirPixelsAndFromSideToSideAtAnEdgeTheirRows) {
  Screen::SetWindowPixels(540, 960);  // Half a pixel a unit.
  // As the home page's bar, whose back runs off the screen but for its top: from 20 units below it to 200
  // above, and 20 beyond each side.
  const Placement bar{anchor::kBottomEdge, {0, -20}, {40, 220}, {0.5f, 0}};
  // The bar ends 200 units up, less 2 for the fringe, which leaves 198 units or 99 rows; an
  // outline of 10 takes 5 rows more. Along the top, 320 - 20 - 2 = 298 units give 149. The box
  // short of a side is flat from 52 to 1028 units, so from pixel 26 to 514. Anything even slightly
  // see-through hides nothing.
  const struct {
    const char* what;
    Placement placement;
    BoxStyle style;
    float alpha = 1;
    gl::HiddenParts rows;
  } kCases[] = {
      // The soft fringe, two units, and the outline lie within the rect: the flat middle begins below them.
      {"a bar along the bottom", bar, {.fill = kRed}, 1, {99, 0}},
      {"with an outline", bar, {.fill = kRed, .outline = 10, .outlineColor = kBlue}, 1, {94, 0}},
      {"along the top", {anchor::kTopEdge, {0, 20}, {40, 320}, {0.5f, 1}}, {.fill = kRed}, 1, {0, 149}},
      {"faded", bar, {.fill = kRed}, 0.99f, {}},
      {"see-through at its top", bar, {.fill = kRed.WithAlpha(0.5f), .fillBottom = kRed}, 1, {}},
      // The box is the pixels whose middles its flat middle holds, within the window.
      {"short of a side",
       {anchor::kBottomEdge, {0, -20}, {-100, 220}, {0.5f, 0}},
       {.fill = kRed},
       1,
       {.boxes = {{{26, 0}, {514, 99}}}}},
      {"clear of the edge",
       {anchor::kBottomEdge, {0, 10}, {40, 200}, {0.5f, 0}},
       {.fill = kRed},
       1,
       {.boxes = {{{0, 6}, {540, 104}}}}},
  };
  for (const auto& each : kCases) {
    // Within the loop this name hides the placement above, which the cases have already copied.
    Node& bar = AddElement<Shape>(canvas, "Bar", each.placement, each.style).GetNode();
    bar.Add<Group>().alpha = each.alpha;
    DrawFrame();
    EXPECT_EQ(Renderer::Current().paintOverlay(), each.rows) << each.what;
    // Left in place, this bar would still cover its pixels in the next case.
    bar.Destroy();
  }
}

TEST_F(UiPainting, SpreadPicturesArePaintedOneInEachFrame) {
  Renderer::Current().spreadsPictures = true;
  for (const float x : {-200, 200}) {
    // Each picture gets a texture of its own, so that painting the first does not make the second
    // ready.
    const Sprite picture{std::make_shared<Texture>(4, 4, [] { return Bitmap(4, 4, kRed); })};
    AddElement<Image>(canvas, "Picture", {.at = {x, 0}, .size = {100, 100}}, picture);
  }
  DrawFrame();
  EXPECT_THAT(At(-200, 0), LooksLike(kRed));
  // The second picture still waits for its turn, and its place stays empty until the next frame.
  EXPECT_THAT(At(200, 0), LooksLike(kBlack));
  DrawFrame();
  EXPECT_THAT(At(200, 0), LooksLike(kRed));
}

TEST_F(UiPainting, ASpreadPictureWaitsOutTheFrameThatLoadsItsScene) {
  Renderer::Current().spreadsPictures = true;
  // The scene is built inside the first DrawFrame, as the assertion after it shows. The picture is
  // held back in that frame even though no other picture competes with it.
  Scenes::Register("Pictured", [](Scene& scene) {
    const Sprite picture{std::make_shared<Texture>(4, 4, [] { return Bitmap(4, 4, kRed); })};
    AddElement<Image>(AddCanvas(scene, "Canvas"), "Picture", {.size = {100, 100}}, picture);
  });
  Scenes::Load("Pictured");
  DrawFrame();
  ASSERT_TRUE(Scenes::Named("Pictured"));
  EXPECT_THAT(At(0, 0), LooksLike(kBlack));
  DrawFrame();
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

// EGL keeps a current context for each thread, so the answer is about the thread that calls this.
bool HasContext() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

TEST_F(UiPainting, TheFirstBuildLendsTheContextToMeetTheOverlaysKindsOfDrawAndTheFrameShowsAllAsBefore) {
  Renderer& renderer = Renderer::Current();
  renderer.context = &Context();
  std::vector<bool> metWithContext;
  std::thread::id metOn;
  // Wraps the renderer's own function: the capture copies the old one before the assignment
  // replaces it, so the real work still runs after the notes are taken.
  renderer.meetOverlayKinds = [&, meet = renderer.meetOverlayKinds] {
    metWithContext.push_back(HasContext());
    metOn = std::this_thread::get_id();
    meet();
  };
  std::vector<bool> builtWithContext;
  Scenes::Register("Built", [&](Scene& scene) {
    builtWithContext.push_back(HasContext());
    Node& canvas = AddCanvas(scene, "Canvas");
    AddShape(canvas, "Box", {.at = {-200, 0}, .size = {100, 100}}, {.fill = kRed, .radius = 10});
    // The sprite is made while this thread has no context, so its pixels must be able to wait for
    // the upload until a later moment.
    const Sprite picture = MakeSprite(Bitmap(4, 4, kBlue), {.mipmaps = true});
    AddElement<Image>(canvas, "Picture", {.at = {200, 0}, .size = {100, 100}}, picture);
  });
  Scenes::Load("Built");
  DrawFrame();
  EXPECT_THAT(At(-200, 0), LooksLike(kRed));
  EXPECT_THAT(At(200, 0), LooksLike(kBlue));
  EXPECT_THAT(At(0, 0), LooksLike(kBlack));

  Scenes::Load("Built");  // Nothing is left to meet.
  DrawFrame();
  EXPECT_THAT(metWithContext, testing::ElementsAre(true));
  EXPECT_NE(metOn, std::this_thread::get_id());
  // A context can be current on only one thread at a time. During the first build it is lent to
  // the other thread, so the builder has none; during the second it stays here.
  EXPECT_THAT(builtWithContext, testing::ElementsAre(false, true));
}

TEST_F(UiPainting, FillsShowTheirShareFromTheirSide) {
  struct Case {
    FillMethod method;
    Vec2 shown, hidden;
  };
  Shape& shape = AddShape(canvas, "Box", {.size = {400, 400}}, {});
  // Of 400 units 280 are shown, so a fill from the left ends at -200 + 280 = 80, between the two
  // points tested. Round the middle 0.7 makes 252 degrees from the top, which clockwise ends 18
  // degrees below due left. The shown point lies about 27 degrees below and the hidden one about
  // 11.
  shape.fillAmount = 0.7f;
  for (const auto& [method, shown, hidden] :
       {Case{FillMethod::FromLeft, {70, 0}, {90, 0}}, Case{FillMethod::FromTop, {0, -70}, {0, -90}},
        Case{FillMethod::Clockwise, {-100, -50}, {-100, -20}},
        Case{FillMethod::Anticlockwise, {100, -50}, {100, -20}}}) {
    shape.fillMethod = method;
    DrawFrame();
    EXPECT_THAT(At(shown.x, shown.y), LooksLike(kWhite)) << static_cast<int>(method);
    EXPECT_THAT(At(hidden.x, hidden.y), LooksLike(kBlack)) << static_cast<int>(method);
  }
}

TEST_F(UiPainting, ImagesStandUprightKeepTheirAspectAndSliceTheirBorders) {
  Bitmap pixels(20, 20, kBlue);
  // Row 0 of a bitmap is its top, so red must come out above blue.
  pixels.Paste(Bitmap(20, 10, kRed), 0, 0);
  auto& image =
      AddElement<Image>(canvas, "Image", {.size = {200, 600}}, MakeSprite(pixels, {.smooth = false}));
  DrawFrame();
  // A square picture in a 200 by 600 rect is drawn 200 by 200, so it ends 100 above the middle.
  EXPECT_THAT(At(0, 90), LooksLike(kRed));
  EXPECT_THAT(At(0, 110), LooksLike(kBlack));

  // With a border the image fills its whole rect instead: the top 10 rows keep their height, from
  // 290 to 300, and only the blue below them is stretched.
  image.sprite.border.top = 10;
  DrawFrame();
  EXPECT_THAT(At(0, 295), LooksLike(kRed));
  EXPECT_THAT(At(0, 280), LooksLike(kBlue));
}

TEST_F(UiPainting, BatchesAreFewYetKeepWhatOverlapsInOrder) {
  const Sprite blue = MakeSprite(Bitmap(4, 4, kBlue));
  for (int i = -5; i <= 5; ++i) {
    Node& card = AddShape(canvas, "Card", {.at = {0, i * 150}, .size = {100, 100}}, {}).GetNode();
    AddElement<Image>(card, "Icon", Stretched(10), blue);
    AddShape(card, "Badge", Stretched(30), {.fill = kRed});
  }
  DrawFrame();
  // Cards do not overlap one another, so all eleven backs can go in one draw, then all icons, then
  // all badges. Backs and badges are both shapes, yet they cannot share a draw, as the icons lie
  // between them.
  EXPECT_EQ(Renderer::Current().Stats().draws, 3);
  EXPECT_THAT(At(0, 750), LooksLike(kRed));
  EXPECT_THAT(At(30, 750), LooksLike(kBlue));
}

TEST_F(UiPainting, ClipsAndHolesCutWhatIsDrawn) {
  Node& window = AddElement<RectClip>(canvas, "Window", {.size = {400, 400}}).GetNode();
  AddShape(window, "Sheet", {.size = {900, 900}}, {.fill = kRed});
  // The hole spans 100 to 300 across and 100 up and down, while the window ends at 200. Between
  // 100 and 200 the sheet shows through, and beyond 200 there is nothing behind the hole.
  AddElement<Dimmer>(canvas, "Dimmer", Stretched(), kBlue).hole =
      RectOf(AddRect(canvas, "Target", {.at = {200, 0}, .size = {200, 200}}));
  DrawFrame();
  EXPECT_THAT(At(190, 0), LooksLike(kRed));
  EXPECT_THAT(At(210, 0), LooksLike(kBlack));
  EXPECT_THAT(At(90, 0), LooksLike(kBlue));
  // Only 3 units inside the hole's corner the dimmer still covers, since the corner is rounded.
  EXPECT_THAT(At(103, 97), LooksLike(kBlue));
}

TEST_F(UiPainting, AWorldCanvasShowsWhereItsRectSaysItDoes) {
  root.AddChild("Camera", {.position = {0, 0, -10}}).Add<Camera>();
  Node& sign = AddWorldCanvas(root, "Sign", {100, 100}, {{1, 2, 0}, {0, 30, 0}, Vec3(0.01f)});
  const Rect rect = AddShape(sign, "Board", Stretched(), {.fill = kRed}).GetRect().ScreenRect();
  DrawFrame();
  EXPECT_THAT(ColorAt(rect.Center()), LooksLike(kRed));
  EXPECT_THAT(ColorAt(rect.max + 10.0f), testing::Not(LooksLike(kRed)));
}

TEST_F(UiPainting, WorldCanvasesWhollyOutOfSightCostNoDraws) {
  root.AddChild("Camera", {.position = {0, 0, -10}}).Add<Camera>();
  const auto addSign = [&](Vec3 at, Placement board) {
    Node& sign = AddWorldCanvas(root, "Sign", {100, 100}, {at, {}, Vec3(0.01f)});
    return AddShape(sign, "Board", board, {.fill = kRed}).GetRect().ScreenRect();
  };
  DrawFrame();
  // Whatever the frame costs without signs is taken off, so that the count below is about signs
  // alone.
  const int withNone = Renderer::Current().Stats().draws;
  const Rect seen = addSign({0, 0, 0}, Stretched());
  DrawFrame();
  const int aSign = Renderer::Current().Stats().draws - withNone;
  addSign({0, 0, -20}, Stretched());  // Behind the camera.
  addSign({40, 0, 0}, Stretched());   // Beside what it sees.
  // A canvas out of sight whose board hangs into it.
  const Rect hanging = addSign({-20, 0, 0}, {.at = {1850, 0}, .size = {100, 100}});
  DrawFrame();
  // If a sign cost no draws, the next check would hold whatever was left out.
  EXPECT_GT(aSign, 0);
  EXPECT_EQ(Renderer::Current().Stats().draws, withNone + 2 * aSign);
  EXPECT_THAT(ColorAt(seen.Center()), LooksLike(kRed));
  EXPECT_THAT(ColorAt(hanging.Center()), LooksLike(kRed));
}

}  // namespace
}  // namespace kestrow
