#include "engine/render/model_picture.h"

#include "engine/frame/frame_diary.h"
#include "engine/frame/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/drawing_fixture.h"

namespace kestrow {
namespace {

/// A lit grid of `cells` squared cells, two triangles each, that faces -z.
SharedMesh Grid(int cells) {
  Mesh mesh;
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) {
      const Vec2 at = Vec2(x, y) / static_cast<float>(cells) * 2.0f - 1.0f;
      mesh.vertices.push_back({.position = {at, 0.1f * std::sin(7 * at.x * at.y)}, .normal = -kForward});
    }
  }
  const auto index = [cells](int x, int y) { return static_cast<std::uint32_t>(y * (cells + 1) + x); };
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x)
      mesh.AddQuad(index(x, y), index(x, y + 1), index(x + 1, y + 1), index(x + 1, y));
  }
  return Share(mesh);
}

/// Eight panels of 3,200 triangles each and a square in front of them, so that a picture of it is sent in
/// several steps.
void AddBusyModel(Node& model) {
  for (int i = 0; i < 8; ++i) {
    const Pose pose{.position = {i % 4 * 0.5f - 0.75f, i / 4 * 0.8f - 0.4f, 0.01f * i},
                    .scale = Vec3(0.25f, 0.4f, 1)};
    const Color color{0.2f, 0.5f + 0.05f * i, 0.2f};
    model.AddChild("Panel", pose).Add<MeshRenderer>(Grid(40), Material{.color = color, .doubleSided = true});
  }
  model.AddChild("Square", {.position = {0, 0, 0.6f}, .scale = Vec3(0.3f)})
      .Add<MeshRenderer>(Grid(2), Material{.color = kRed, .doubleSided = true});
}

PictureOptions Options() {
  return {.width = 96,
          .height = 96,
          .yaw = 0,
          .pitch = 0,
          .background = kBlue,
          .lighting = {.toSun = Normalized(Vec3(1, 1, -1))}};
}

class ModelPictures : public DrawingFixture {
 protected:
  ModelPictures() {
    Screen::SetWindowPixels(180, 320);
    Renderer::Current().spreadsPictures = true;
    // The frames in between draw with the same programs and a shadow map of their own.
    root.AddChild("Camera", {.position = {0, 0, -10}}).Add<Camera>().sky = Sky{kBlack, kBlack};
    AddBusyModel(root.AddChild("Backdrop", {.position = {-2, -5, 5}, .scale = Vec3(1.5f)}));
  }

  /// Counts its builds.
  NodeTemplate Build() {
    return [this](Node& model) {
      ++builds;
      AddBusyModel(model);
    };
  }

  /// On a canvas of its own, which can be destroyed to leave the screen.
  Node& Show(const Sprite& picture) {
    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.AddChild("Picture").Add<Image>().sprite = picture;
    return canvas;
  }

  /// The red square in front, in the middle of the picture.
  bool ShowsTheSquare() const {
    const Color middle = ColorAt({540, 960});
    return middle.r > 0.3f && middle.r > 3 * middle.g;
  }

  /// Frames until the picture is on the screen, at most `most`.
  int FramesUntilShown(int most = 60) {
    for (int frames = 1; frames <= most; ++frames) {
      DrawFrame();
      if (ColorAt({540, 960}) != kBlack) return frames;
    }
    return -1;
  }

  /// Makes the picture a step at a time with a frame drawn after each, and gives what the steps noted.
  /// `afterFrame` is given the notes so far.
  std::vector<FrameDiary::Entry> MakeInSteps(
      const Sprite& picture,
      const std::function<void(const std::vector<FrameDiary::Entry>&)>& afterFrame = nullptr) {
    FrameDiary::Open(true);
    std::vector<FrameDiary::Entry> notes;
    while (picture.texture->PaintSomeMore() != Progress::Done) {
      DrawFrame();
      std::ranges::move(FrameDiary::Take(), std::back_inserter(notes));
      if (afterFrame) afterFrame(notes);
    }
    FrameDiary::Open(false);
    return notes;
  }

  int builds = 0;
};

TEST_F(ModelPictures, MadeInStepsBetweenFramesTheyMatchAPictureMadeAtOnce) {
  const Sprite atOnce = PictureOf(Build(), Options());
  const Bitmap expected = atOnce.texture->Pixels();

  const Sprite inSteps = PictureOf(Build(), Options());
  int steps = 0;
  for (; inSteps.texture->PaintSomeMore() != Progress::Done; ++steps) DrawFrame();
  EXPECT_GT(steps, 4);
  EXPECT_EQ(builds, 2);
  const Bitmap& made = inSteps.texture->Pixels();
  EXPECT_TRUE(std::ranges::equal(made.Pixels(), expected.Pixels()));
  EXPECT_EQ(made.At(0, 0), ToPixel(kBlue));
  EXPECT_TRUE(std::ranges::any_of(made.Pixels(), [](Pixel p) { return p.r > 100 && p.r > 2 * p.g; }));
}

TEST_F(ModelPictures, AModelOfOneLargeBatchIsSentInSeveralStepsToTheSamePixels) {
  const NodeTemplate panel = [](Node& model) {
    model.Add<MeshRenderer>(Grid(100), Material{.color = kRed, .doubleSided = true});
  };
  const Bitmap expected = PictureOf(panel, Options()).texture->Pixels();
  const Sprite inSteps = PictureOf(panel, Options());
  const std::vector<FrameDiary::Entry> notes = MakeInSteps(inSteps);
  // One step sets the painter up, and 20,000 triangles take four more of some 6,000.
  EXPECT_EQ(std::ranges::count(notes, "model picture 96x96: paint", &FrameDiary::Entry::what), 5);
  EXPECT_TRUE(std::ranges::equal(inSteps.texture->Pixels().Pixels(), expected.Pixels()));
}

/// How many pixels of two pictures of one size differ by more than `tolerance` in any channel.
std::ptrdiff_t PixelsApart(const Bitmap& one, const Bitmap& other, int tolerance) {
  const auto apart = [tolerance](Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) >
           tolerance;
  };
  std::ptrdiff_t count = 0;
  for (std::size_t i = 0; i < one.Pixels().size(); ++i) count += apart(one.Pixels()[i], other.Pixels()[i]);
  return count;
}

/// Edges across every band, an outline, which is measured from the whole picture, and shadows.
void AddOutlinedModel(Node& model) {
  AddBusyModel(model);
  Node& framed =
      model.AddChild("Framed", {.position = {0.35f, 0.35f, 0.7f}, .euler = {50, 40, 0}, .scale = Vec3(0.3f)});
  framed.Add<MeshRenderer>(Grid(3), Material{.color = kGreen, .doubleSided = true}).outline = {
      .shown = true, .color = kBlack, .width = 30};
}

PictureOptions TurnedOptions() {
  PictureOptions options = Options();
  options.yaw = 20;
  options.pitch = 10;
  return options;
}

/// At twice the size, 192 pixels wide: five bands of 40 rows, the last of which reaches past the top.
PictureOptions InFiveBands() {
  PictureOptions options = TurnedOptions();
  options.pixelsABand = 192 * 40;
  return options;
}

/// Near enough to the pixel: a band in the wrong place or a seam differs in hundreds.
void ExpectTheSame(const Bitmap& banded, const Bitmap& whole) {
  EXPECT_LE(PixelsApart(banded, whole, 2), 4);
  EXPECT_EQ(PixelsApart(banded, whole, 24), 0);
}

long ReadSteps(const std::vector<FrameDiary::Entry>& notes) {
  return std::ranges::count(notes, "model picture 96x96: read", &FrameDiary::Entry::what);
}

TEST_F(ModelPictures, DrawnInBandsOfRowsTheyMatchAPictureDrawnWhole) {
  const Bitmap whole = PictureOf(AddOutlinedModel, TurnedOptions()).texture->Pixels();
  const Bitmap atOnce = PictureOf(AddOutlinedModel, InFiveBands()).texture->Pixels();
  const Sprite inSteps = PictureOf(AddOutlinedModel, InFiveBands());
  EXPECT_EQ(ReadSteps(MakeInSteps(inSteps)), 5);
  EXPECT_GT(PixelsApart(whole, Bitmap(96, 96, kBlue), 8), 2000);  // The model fills much of it.
  ExpectTheSame(atOnce, whole);
  ExpectTheSame(inSteps.texture->Pixels(), whole);
}

TEST_F(ModelPictures, AContextLostBetweenBandsDrawsOnlyTheBandUnderWayAgain) {
  const Bitmap whole = PictureOf(AddOutlinedModel, TurnedOptions()).texture->Pixels();
  const Sprite picture = PictureOf(AddOutlinedModel, InFiveBands());
  bool lost = false;
  const std::vector<FrameDiary::Entry> notes = MakeInSteps(picture, [&](const auto& notesSoFar) {
    if (lost || ReadSteps(notesSoFar) < 2) return;
    gl::ForgetObjects();  // Two bands of five are read.
    lost = true;
  });
  EXPECT_TRUE(lost);
  EXPECT_EQ(ReadSteps(notes), 5);
  ExpectTheSame(picture.texture->Pixels(), whole);
}

TEST_F(ModelPictures, AQueuedPictureShowsOnceMadeWithoutHoldingUpAFrame) {
  const Sprite picture = PictureOf(Build(), Options());
  Show(picture);
  const int frames = FramesUntilShown();
  EXPECT_GT(frames, 2);  // Blank meanwhile, and not made in the frame that first asked for it.
  EXPECT_TRUE(ShowsTheSquare());
  EXPECT_EQ(builds, 1);
  for (int i = 0; i < 3; ++i) DrawFrame();
  EXPECT_EQ(builds, 1);
}

TEST_F(ModelPictures, AContextLostWhileAPictureIsUnderWayDrawsItAgainWithoutRebuilding) {
  const Sprite picture = PictureOf(Build(), Options());
  Show(picture);
  for (int lost = 0; lost < 3; ++lost) {
    DrawFrame();
    ASSERT_FALSE(picture.texture->IsPainted());
    gl::ForgetObjects();  // As when the context goes: every name that was made means nothing now.
  }
  EXPECT_GT(FramesUntilShown(), 0);
  EXPECT_TRUE(ShowsTheSquare());
  EXPECT_EQ(builds, 1);
}

TEST_F(ModelPictures, APictureLeftHalfMadeIsFinishedForWhoeverAsksNext) {
  // Kept by its key, as the game keeps most: the screen that asked first goes before it is ready.
  const Sprite picture = PictureOf("busy", Build(), Options());
  Node& first = Show(picture);
  DrawFrame();
  DrawFrame();
  first.DestroyNow();
  DrawFrame();
  EXPECT_FALSE(picture.texture->IsPainted());

  Show(PictureOf("busy", Build(), Options()));
  EXPECT_GT(FramesUntilShown(), 0);
  EXPECT_EQ(builds, 1);

  // Needed at once while under way, it is finished, not begun again.
  const Sprite other = PictureOf(Build(), Options());
  Show(other);
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(other.texture->Pixels().At(0, 0), ToPixel(kBlue));
  EXPECT_EQ(builds, 2);
}

TEST_F(ModelPictures, APictureThatNothingHoldsIsDroppedHalfMade) {
  std::weak_ptr<Texture> left;
  {
    const Sprite picture = PictureOf(Build(), Options());
    left = picture.texture;
    Node& canvas = Show(picture);
    DrawFrame();
    DrawFrame();
    canvas.DestroyNow();
  }
  DrawFrame();
  EXPECT_TRUE(left.expired());
  EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace kestrow
