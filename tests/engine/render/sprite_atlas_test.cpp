#include "engine/render/sprite_atlas.h"

#include <gtest/gtest.h>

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
    const glm::ivec2 first(sprites[i].uv.min * 64.0f);
    const glm::ivec2 end(sprites[i].uv.max * 64.0f);
    EXPECT_EQ(page.At(first.x, first.y), ToPixel(shade(i)));
    EXPECT_EQ(page.At(end.x - 1, end.y - 1), ToPixel(shade(i)));
    EXPECT_EQ(page.At(end.x + 1, end.y + 1), Pixel{});
  }
  EXPECT_EQ(atlas.Add(Bitmap(100, 3)).PixelSize(), Vec2(100, 3));
}

}  // namespace
}  // namespace kestrow
