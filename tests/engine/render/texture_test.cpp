#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "support/drawing_fixture.h"

namespace kestrow {
namespace {

/// Stretches the texture over the target with objects that outlive every context.
Bitmap Show(Texture& texture, OffscreenContext& context) {
  static gl::Program program(
      "layout(location = 0) in vec2 p; out vec2 uv;"
      "void main() { uv = vec2(0.5, -0.5) * p + 0.5; gl_Position = vec4(p, 0, 1); }",
      "uniform sampler2D picture; in vec2 uv; out vec4 color; void main() { color = texture(picture, uv); }");
  static gl::Geometry cover({gl::Attribute{.count = 2}});
  cover.Upload(std::vector<Vec2>{{-1, -1}, {3, -1}, {-1, 3}}, std::vector<std::uint32_t>{0, 1, 2});
  program.Use();
  texture.Bind();
  cover.Draw(0, 3);
  return context.Capture();
}

TEST(Texture, PaintsLazilyTakesPatchesAndOutlivesItsContext) {
  int paints = 0;
  Texture texture(4, 4, [&] { return ++paints, Bitmap(4, 4, kRed); });
  EXPECT_EQ(paints, 0);
  {
    OffscreenContext context(4, 4);
    EXPECT_EQ(Show(texture, context).At(3, 0), ToPixel(kRed));
    texture.Write(Bitmap(2, 2, kBlue), 3, -1);
    EXPECT_EQ(Show(texture, context).At(3, 0), ToPixel(kBlue));
  }
  OffscreenContext context(4, 4);
  const Bitmap picture = Show(texture, context);
  EXPECT_EQ(picture.At(3, 0), ToPixel(kBlue));
  EXPECT_EQ(picture.At(3, 1), ToPixel(kRed));
  EXPECT_EQ(paints, 1);
}

TEST(Texture, ShownSmallMixesItsPixelsOnEveryLevel) {
  for (const int size : {4, 5}) {
    Bitmap pixels(size, size, kRed);
    for (int y = 0; y < size; ++y) {
      for (int x = size / 2; x < size; ++x) pixels.At(x, y) = ToPixel(kBlue);
    }
    Texture texture(std::move(pixels), {.mipmaps = true});
    OffscreenContext context(1, 1);
    const Pixel seen = Show(texture, context).At(0, 0);
    EXPECT_NEAR(seen.r, size == 4 ? 128 : 102, 3) << size;
    EXPECT_NEAR(seen.b, size == 4 ? 128 : 153, 3) << size;
    EXPECT_EQ(seen.a, 255) << size;
  }
}

TEST(Bitmap, ShrinksWithoutDarkFringesAndReportsAFailedSave) {
  Bitmap bitmap(2, 2);
  bitmap.At(0, 0) = ToPixel(kRed);
  EXPECT_EQ(bitmap.Shrunk(2).At(0, 0), ToPixel(kRed.WithAlpha(0.25f)));
  EXPECT_THROW(bitmap.SavePng("/no/such/folder/a.png"), std::runtime_error);
}

}  // namespace
}  // namespace kestrow
