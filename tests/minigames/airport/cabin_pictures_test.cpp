#include "minigames/airport/body_scanner/staging/cabin_pictures.h"

#include <gtest/gtest.h>

namespace kestrow::XrayKabin {
namespace {

// A white ring, as a model drawn lit, comes out amber: half see-through inside, opaque and brighter all
// round its outer edge and its hole, in a dark edge just outside it, and still clear beyond that and in the
// middle of the hole.
TEST(CabinPictures, AScannedShapeIsFilledUnderABrightRimRoundItsEdgesAndHolesInADarkEdge) {
  constexpr int kSize = 96;
  Bitmap picture(kSize, kSize);
  const auto ring = [](int x, int y) {
    const float d = std::hypot(float(x) - kSize / 2.0f, float(y) - kSize / 2.0f);
    return d < 44 && d > 14;
  };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x)
      if (ring(x, y)) picture.At(x, y) = {230, 230, 230, 255};
  }
  AsScanned(picture);
  const Pixel body = picture.At(48, 48 - 29);  // midway through the band
  const Pixel outer = picture.At(48, 48 - 43), inner = picture.At(48, 48 - 15);
  EXPECT_NEAR(body.a, 0.55f * 255, 3) << "filled, and see-through";
  EXPECT_EQ(outer.a, 255) << "the outline";
  EXPECT_EQ(inner.a, 255) << "round the hole too";
  EXPECT_GT(outer.r, body.r);
  EXPECT_GT(body.r, body.b) << "amber";
  EXPECT_EQ(picture.At(48, 48).a, 0) << "the hole stays clear";
  EXPECT_EQ(picture.At(2, 2).a, 0);
  const Pixel edge = picture.At(48, 48 - 46);
  EXPECT_EQ(edge.a, 255) << "a dark edge outside the outline";
  EXPECT_LT(edge.r + edge.g + edge.b, 3 * 60);
}

}  // namespace
}  // namespace kestrow::XrayKabin
