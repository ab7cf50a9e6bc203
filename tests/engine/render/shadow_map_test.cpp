/*
 * Checks which casters count as able to shade what the camera sees, and which later views a shaded
 * space still covers. Both tests build the space from one camera and one sun and then question it:
 * the first passes caster bounds to Shades, the second passes moved or turned cameras and a reach
 * to Holds.
 */
#include "engine/render/paint/shadow_map.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

/// A portrait camera four units up, looking along +z and a little down; shadows reach 20 ahead of it.
View LookingAhead(Vec3 eye = {0, 4, 0}, float yaw = 0) {
  return {.eye = eye, .rotation = FromEuler({15, yaw, 0}), .halfSize = {0.23f, 0.41f}};
}

Lighting SunFrom(Vec3 toSun) { return {.toSun = toSun, .shadowReach = 20}; }

Bounds Standing(Vec3 foot, Vec3 size) {
  return {foot - Vec3(size.x, 0, size.z) / 2.0f, foot + Vec3(0, size.y, 0)};
}

TEST(ShadedSpaceTest, KeepsEveryCasterWhoseShadowMayFallInViewAndNoOther) {
  const struct {
    const char* what;
    Vec3 toSun;
    Bounds caster;
    bool shades;
  } cases[] = {
      {"in view", {0, 1, -1}, Standing({0, 0, 10}, Vec3(1)), true},
      {"behind the camera, its shadow thrown further back", {0, 1, 1}, Standing({0, 0, -6}, Vec3(1)), false},
      {"behind the camera, its shadow thrown into view", {0, 1, -1}, Standing({0, 0, -6}, {1, 12, 1}), true},
      {"a tower out to the left, the sun behind it", {-1, 1, 0}, Standing({-30, 0, 12}, {2, 40, 2}), true},
      {"the same tower, the sun on the other side", {1, 1, 0}, Standing({-30, 0, 12}, {2, 40, 2}), false},
      {"beyond the shadows' reach", {0, 1, -1}, Standing({0, 0, 40}, Vec3(1)), false},
      {"anywhere, with the sun on the horizon", {1, 0.01f, 0}, Standing({-30, 0, -30}, Vec3(1)), true},
  };
  for (const auto& each : cases) {
    // The sun's slope sets how far a shadow goes: with toSun {-1, 1, 0} a tower 40 high at x = -30
    // throws its shadow to x = 10 on the ground, across the view, while {1, 1, 0} sends it to x =
    // -70.
    const ShadedSpace shaded(LookingAhead(), SunFrom(each.toSun), 0);
    EXPECT_EQ(shaded.Shades(each.caster, 0.05f), each.shades) << each.what;
  }
}

TEST(ShadedSpaceTest, HoldsWhatTheCameraSeesAfterASmallMoveButNotAfterATurn) {
  const ShadedSpace shaded(LookingAhead(), SunFrom({0, 1, -1}), 0);
  EXPECT_TRUE(shaded.Holds(LookingAhead(), 20));
  EXPECT_TRUE(shaded.Holds(LookingAhead({0.3f, 4, 0.5f}), 20));
  EXPECT_FALSE(shaded.Holds(LookingAhead({0, 4, 0}, 30), 20));
  EXPECT_FALSE(shaded.Holds(LookingAhead({4, 4, 0}), 20));
  // The camera has not moved, but 40 is twice the reach the space was built with.
  EXPECT_FALSE(shaded.Holds(LookingAhead(), 40));
}

}  // namespace
}  // namespace kestrow
