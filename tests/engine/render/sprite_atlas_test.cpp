/*
 * Packs small pictures of one colour each into atlas pages and reads the pages back to check
 * places and pixels. A picture goes in as a finished bitmap or as a size with a future. The size
 * alone settles its place at once, while the pixels of a future arrive when
 * WriteThoseMadeElsewhere runs.
 */
#include "engine/render/sprite_atlas.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace kestrow {
namespace {

TEST(SpriteAtlas, KeepsPicturesApartAcrossShelvesAndPages) {
  SpriteAtlas atlas({.pageSize = 64, .gap = 2});
  std::vector<Sprite> sprites;
  const auto shade = [](int i) { return Rgb(i + 1); };
  for (int i = 0; i < 30; ++i) sprites.push_back(atlas.Add(Bitmap(9 + i % 7, 20 - i % 11, shade(i))));

  EXPECT_EQ(sprites[0].texture, sprites[5].texture);
  EXPECT_NE(sprites[0].texture, sprites[29].texture);
  for (int i = 0; i < 30; ++i) {
    const Bitmap& page = sprites[i].texture->Pixels();
    // Turns uv back into pixels of the 64-wide page. The end is exclusive, so end - 1 is the
    // picture's last pixel and end + 1 falls in the gap of 2.
    const glm::ivec2 first(sprites[i].uv.min * 64.0f);
    const glm::ivec2 end(sprites[i].uv.max * 64.0f);
    EXPECT_EQ(page.At(first.x, first.y), ToPixel(shade(i)));
    EXPECT_EQ(page.At(end.x - 1, end.y - 1), ToPixel(shade(i)));
    EXPECT_EQ(page.At(end.x + 1, end.y + 1), Pixel{});
  }
  // Wider than a whole page, yet it keeps its size.
  EXPECT_EQ(atlas.Add(Bitmap(100, 3)).PixelSize(), Vec2(100, 3));
}

std::future<Bitmap> Later(std::function<Bitmap()> make) { return std::async(std::launch::async, make); }

TEST(SpriteAtlas, PicturesMadeElsewhereTakeThePlacesAndPixelsTheyWouldHaveTakenAtOnce) {
  SpriteAtlas now({.pageSize = 64, .gap = 2}), later({.pageSize = 64, .gap = 2});
  std::vector<Sprite> atOnce, meanwhile;
  for (int i = 0; i < 30; ++i) {
    const Bitmap picture(9 + i % 7, 20 - i % 11, Rgb(i + 1));
    atOnce.push_back(now.Add(picture));
    meanwhile.push_back(
        i % 3 ? later.Add(picture)
              : later.Add({picture.Width(), picture.Height()}, Later([picture] { return picture; })));
  }
  const Vec2 middle = meanwhile[0].uv.Center() * 64.0f;
  EXPECT_EQ(meanwhile[0].texture->Pixels().At(middle.x, middle.y), Pixel{}) << "written in only when drawn";

  SpriteAtlas::WriteThoseMadeElsewhere();
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(meanwhile[i].uv, atOnce[i].uv);
    // Each atlas has textures of its own, so this compares which sprites share a page with the
    // first one.
    EXPECT_EQ(meanwhile[i].texture == meanwhile[0].texture, atOnce[i].texture == atOnce[0].texture);
  }
  // Sprites 0 and 29 lie on different pages, as the test above shows for the same sizes and
  // options.
  for (int page : {0, 29})
    EXPECT_TRUE(std::ranges::equal(meanwhile[page].texture->Pixels().Pixels(),
                                   atOnce[page].texture->Pixels().Pixels()));
}

TEST(SpriteAtlas, APictureMadeElsewhereThatFailsOrMissesItsSizeIsReportedAndLeavesItsPlaceClear) {
  SpriteAtlas atlas({.pageSize = 64, .gap = 2});
  const Sprite wrong = atlas.Add({8, 8}, Later([] { return Bitmap(9, 8, Rgb(1)); }));
  // The future keeps the exception until its result is fetched, so nothing is thrown here.
  const Sprite failed = atlas.Add({8, 8}, Later([]() -> Bitmap { throw std::runtime_error("no font"); }));
  int errors = 0;
  const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  SpriteAtlas::WriteThoseMadeElsewhere();
  EXPECT_EQ(errors, 2);
  for (const Sprite& sprite : {wrong, failed}) {
    const Vec2 middle = sprite.uv.Center() * 64.0f;
    EXPECT_EQ(sprite.texture->Pixels().At(middle.x, middle.y), Pixel{});
  }
}

}  // namespace
}  // namespace kestrow
