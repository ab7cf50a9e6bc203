#include "engine/render/texture.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/mip_levels.h"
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
  EXPECT_EQ(paints, 2);  // Again for the patch, since the shown pixels had left main memory; never since.
}

TEST(Texture, LetsPaintedPixelsGoOnceOnTheCardAndPaintsThemAgainWhenLost) {
  int paints = 0;
  Texture texture(4, 4, [&] { return ++paints, Bitmap(4, 4, kRed); });
  {
    OffscreenContext context(4, 4);
    EXPECT_EQ(Show(texture, context).At(3, 0), ToPixel(kRed));
    texture.PaintNow();
    EXPECT_TRUE(texture.IsPainted());
    EXPECT_EQ(Show(texture, context).At(3, 0), ToPixel(kRed));
    EXPECT_EQ(paints, 1);
  }
  EXPECT_FALSE(texture.IsPainted());
  OffscreenContext context(4, 4);
  EXPECT_EQ(Show(texture, context).At(0, 3), ToPixel(kRed));
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(texture.Pixels().At(1, 1), ToPixel(kRed));
  EXPECT_EQ(paints, 3);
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

/// See-through, and different in every pixel, so that every level shows what it was made of.
Bitmap Stripes(int width, int height, int seed) {
  Bitmap stripes(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) stripes.At(x, y) = {std::uint8_t(x * seed), std::uint8_t(y * 9), 40, 200};
  }
  return stripes;
}

TEST(Texture, APatchWrittenToItsRowsShowsOnEveryLevelAsInAPictureSentWhole) {
  Texture written(Stripes(64, 64, 3), {.mipmaps = true});
  Bitmap whole = Stripes(64, 64, 3);
  for (int size : {64, 16, 4, 1}) {
    OffscreenContext context(size, size);
    Show(written, context);  // Sent whole, then a patch at a time.
    written.Write(Stripes(20, 5, size), 30, 21 + size / 4);
    whole.Paste(Stripes(20, 5, size), 30, 21 + size / 4);
    Texture fresh(whole, {.mipmaps = true});
    const Bitmap seen = Show(written, context);
    EXPECT_TRUE(std::ranges::equal(seen.Pixels(), Show(fresh, context).Pixels())) << size;
  }
}

TEST(Bitmap, ShrinksWithoutDarkFringesAndReportsAFailedSave) {
  Bitmap bitmap(2, 2);
  bitmap.At(0, 0) = ToPixel(kRed);
  EXPECT_EQ(bitmap.Shrunk(2).At(0, 0), ToPixel(kRed.WithAlpha(0.25f)));
  EXPECT_THROW(bitmap.SavePng("/no/such/folder/a.png"), std::runtime_error);
}

/// How many of the memory pages that hold `pixels` are resident.
std::size_t ResidentPages(std::span<const Pixel> pixels) {
  const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(pixels.data()) / pageSize * pageSize;
  const auto end = reinterpret_cast<std::uintptr_t>(pixels.data() + pixels.size());
  std::vector<unsigned char> resident((end - first + pageSize - 1) / pageSize);
  EXPECT_EQ(mincore(reinterpret_cast<void*>(first), end - first, resident.data()), 0);
  return std::ranges::count_if(resident, [](unsigned char page) { return page & 1; });
}

TEST(Bitmap, ALargeClearPictureTakesMemoryOnlyForTheRowsWrittenOnEveryLevel) {
  // Unless the game has fixed its threshold, the heap serves blocks of up to the largest that it has freed
  // from memory that it keeps, which it zeroes by writing, as it keeps this one.
  for (const std::size_t bytes : {std::size_t{24} << 20, std::size_t{16} << 20}) {
    void* volatile block = std::malloc(bytes);
    std::free(block);
  }
  // A page of an atlas with one shelf in use.
  Bitmap page(1024, 1024);
  page.Paste(Bitmap(1024, 32, kRed), 0, 0);
  const std::span<const Pixel> unused = page.Pixels().subspan(64 * 1024);
  EXPECT_EQ(ResidentPages(unused), 0u);
  EXPECT_TRUE(std::ranges::all_of(unused, [](Pixel pixel) { return pixel == Pixel{}; }));
  EXPECT_EQ(page.At(1023, 31), ToPixel(kRed));

  MipLevel whole{1024, 1024, 0, PixelBuffer(page.Pixels().begin(), page.Pixels().end())};
  const std::vector<MipLevel> smaller = SmallerLevels(whole, 32);
  EXPECT_EQ(ResidentPages(std::span(smaller[0].pixels).subspan(64 * 512)), 0u);
  EXPECT_EQ(smaller[0].pixels[15 * 512 + 511], ToPixel(kRed));

  EXPECT_EQ(Bitmap(3, 2, kBlue).At(2, 1), ToPixel(kBlue));  // A filled one is filled all over.
}

TEST(Bitmap, HalvesEvenlyToTheRoundedMeanOfEachTwoByTwo) {
  // Two rows of four: the left pixel of the result covers columns 0 and 1, the right one 2 and 3.
  const std::vector<Pixel> from = {{0, 255, 10, 1}, {1, 255, 10, 2},   {200, 0, 0, 255}, {100, 0, 0, 255},
                                   {2, 255, 11, 3}, {3, 254, 11, 255}, {0, 0, 0, 255},   {1, 0, 0, 255}};
  std::vector<Pixel> to(2);
  HalveEvenly(from, 4, 2, to);
  EXPECT_EQ(to[0], (Pixel{2, 255, 11, 65}));  // 1.5 and 10.5 round up, 254.75 and 65.25 to the nearer.
  EXPECT_EQ(to[1], (Pixel{75, 0, 0, 255}));
}

TEST(Texture, LevelsMadeAsideShowAsThoseMadeWhenSentAndLeaveItPaintedMeanwhile) {
  const auto paint = [] { return Stripes(64, 48, 5); };
  Texture aside(64, 48, paint, {.mipmaps = true});
  aside.PaintNow();
  aside.MakeLevelsAside();
  EXPECT_TRUE(aside.IsPainted());  // So that a frame which loads a scene shows it.
  for (int size : {64, 16, 1}) {
    OffscreenContext context(size, size);
    Texture atOnce(64, 48, paint, {.mipmaps = true});
    EXPECT_TRUE(std::ranges::equal(Show(aside, context).Pixels(), Show(atOnce, context).Pixels())) << size;
  }
}

}  // namespace
}  // namespace kestrow
