/*
 * Draws two overlapping squares into a distance field and checks depths along a row and off a
 * corner.
 */
#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

void AddSquare(std::vector<OutlinePiece>& outline, Vec2 corner, int side) {
  for (const Vec2 step : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
    for (int i = 0; i < side; ++i, corner += step) outline.push_back({corner, corner + step});
  }
}

TEST(DistanceField, MeasuresToTheOuterEdgeOfOverlappingContours) {
  std::vector<OutlinePiece> outline;
  AddSquare(outline, {4.5f, 4.5f}, 12);
  AddSquare(outline, {12.5f, 4.5f}, 12);
  const Bitmap field = MakeDistanceField(outline, {29, 21}, 4);
  // Alpha 0.5 is the edge and the range of 4 pixels lies on either side, so alpha 1 means 4
  // inside.
  const auto depth = [&](int x, int y) { return (ToColor(field.At(x, y)).a - 0.5f) * 8; };

  // Pixel 4 has its centre on the edge at 4.5. The inner edges at 12.5 and 16.5 must not show.
  for (int x = 0; x < 29; ++x) EXPECT_NEAR(depth(x, 10), std::min({x - 4, 24 - x, 4}), 0.03f) << x;
  EXPECT_NEAR(depth(2, 2), -std::sqrt(8.0f), 0.03f);
}

}  // namespace
}  // namespace kestrow
