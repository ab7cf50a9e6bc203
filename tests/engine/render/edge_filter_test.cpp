#include "engine/render/gl/edge_filter.h"

#include <random>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/offscreen_context.h"

namespace kestrow::gl {
namespace {

/// Shapes of every contrast, from faint to full, on a flat ground, so that most blocks hold no step; some
/// touch the picture's edges, which lie inside blocks.
Bitmap Shapes(int width, int height) {
  Bitmap picture(width, height, Color{0.3f, 0.35f, 0.4f, 1});
  std::mt19937 random(11);
  const auto unit = [&] { return static_cast<float>(random() % 1000) / 1000; };
  for (int shape = 0; shape < 14; ++shape) {
    const Vec2 centre(unit() * width, unit() * height), slope(unit() - 0.5f, unit() - 0.5f);
    const float reach = 2 + unit() * 9;
    const float contrast = shape % 3 == 0 ? 0.03f + unit() * 0.04f : unit();
    const Color tint{0.3f + contrast * (unit() - 0.3f), 0.35f + contrast * (unit() - 0.35f), 0.4f, 1};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Vec2 offset = Vec2(x, y) - centre;
        if (glm::length(offset) < reach && glm::dot(offset, slope) > -1) picture.At(x, y) = ToPixel(tint);
      }
    }
  }
  picture.At(width - 1, 0) = ToPixel(kWhite);  // A lone pixel in a corner's block.
  return picture;
}

TEST(EdgeFilter, SmoothsEveryStepAsASearchOfTheWholePictureWouldAndKeepsTheRest) {
  constexpr int kWidth = 61, kHeight = 45;  // Neither a whole number of blocks.
  OffscreenContext context(kWidth, kHeight);
  GLint screen = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  const Bitmap picture = Shapes(kWidth, kHeight);
  Object texture{Kind::Texture}, source{Kind::Framebuffer};
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kWidth, kHeight);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.Pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, source.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);

  const auto show = [&] {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
    glBlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
  };
  EdgeFilter filter;
  const auto smoothed = [&](bool everywhere) {
    show();
    filter.searchEverywhere = everywhere;
    filter.Smooth(texture.Name(), kWidth, kHeight);
    return context.Capture();
  };
  const Bitmap inBlocks = smoothed(false), whole = smoothed(true);
  show();
  const Bitmap unsmoothed = context.Capture();

  int changed = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_EQ(inBlocks.At(x, y), whole.At(x, y)) << x << ", " << y;
      changed += inBlocks.At(x, y) != unsmoothed.At(x, y);
    }
  }
  // The flat ground is left alone; the pixels along the shapes' edges change.
  EXPECT_GT(changed, 100);
  EXPECT_LT(changed, kWidth * kHeight / 3);
}

}  // namespace
}  // namespace kestrow::gl
