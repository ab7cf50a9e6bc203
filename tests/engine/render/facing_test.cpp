#include "engine/render/facing.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "support/box_mesh.h"

namespace kestrow {
namespace {

/// Two boxes, one of them stretched and turned a quarter about the vertical, and a sloping triangle.
Mesh ASet() {
  Mesh set = BoxMesh();
  set.Append(BoxMesh(), Compose({4, 1, 3}, AngleAxis(90, kUp), {2, 1, 0.5f}));
  const auto first = static_cast<std::uint32_t>(set.vertices.size());
  for (const Vec3 corner : {Vec3(-3, 0, 0), Vec3(-3, 2, 1), Vec3(-2, 0, 1)}) set.vertices.push_back({corner});
  set.triangles.push_back({first, first + 1, first + 2});
  return set;
}

Vec3 FrontOf(const Mesh& mesh, const Triangle& t) {
  const Vec3 a = mesh.vertices[t.a].position;
  return Cross(mesh.vertices[t.b].position - a, mesh.vertices[t.c].position - a);
}

bool Faces(const Mesh& mesh, const Triangle& t, Vec4 eye) {
  const Vec3 toEye = eye.w == 0 ? Vec3(eye) : Vec3(eye) - mesh.vertices[t.a].position;
  return Dot(FrontOf(mesh, t), toEye) > 0;
}

std::vector<bool> Sent(const Mesh& mesh, Vec4 eye) {
  const TriangleRange range = RangeFacing(mesh.facing, eye);
  std::vector<bool> sent(mesh.triangles.size());
  std::fill_n(sent.begin() + range.first, range.count, true);
  return sent;
}

TEST(FacingTest, OrdersTrianglesIntoRunsThatFollowOneAnotherAndFaceTheirAxes) {
  const Mesh before = ASet();
  Mesh set = before;
  set.facing = OrderByFacing(set);

  const auto key = [](const Triangle& t) { return std::tuple(t.a, t.b, t.c); };
  std::vector<Triangle> was = before.triangles, is = set.triangles;
  std::ranges::sort(was, {}, key);
  std::ranges::sort(is, {}, key);
  EXPECT_TRUE(std::ranges::equal(was, is, {}, key, key));

  std::uint32_t next = 0;
  int axes = 0;
  for (const FacingRun& run : set.facing) {
    EXPECT_EQ(run.first, next);
    next += run.count;
    if (run.towards == Vec3(0)) continue;
    ++axes;
    for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
      EXPECT_GT(Dot(Normalized(FrontOf(set, set.triangles[i])), run.towards), 0.9999f);
    }
  }
  EXPECT_EQ(next, set.triangles.size());
  EXPECT_EQ(axes, 6);  // The turned box faces the same six ways; only the sloping triangle is left over.
  EXPECT_EQ(set.facing.size(), 7u);
}

// Whatever the eye, a triangle that faces it is sent; from an eye outside every box that looks along +z,
// or back along it, the faces that turn away are not.
TEST(FacingTest, SendsEveryTriangleThatMayFaceTheEyeAndLeavesOutRunsThatPlainlyFaceAway) {
  Mesh set = ASet();
  set.facing = OrderByFacing(set);
  std::vector<Vec4> eyes;
  for (const float x : {-20.0f, -1.0f, -0.999f, 0.0f, 1.0f, 1.0001f, 2.5f, 40.0f}) {
    for (const float y : {-5.0f, 1.0f, 1.5f, 12.0f}) {
      for (const float z : {-30.0f, -1.0f, 0.2f, 3.25f, 9.0f}) eyes.push_back({x, y, z, 1});
    }
  }
  for (const Vec3 towards : {Vec3(1, 2, -3), Vec3(0, 1, 0), Vec3(-1, 0.5f, 0)})
    eyes.push_back(Vec4(towards, 0));

  for (const Vec4 eye : eyes) {
    SCOPED_TRACE(testing::Message() << eye.x << " " << eye.y << " " << eye.z << " " << eye.w);
    const std::vector<bool> sent = Sent(set, eye);
    for (std::size_t i = 0; i < set.triangles.size(); ++i) {
      if (Faces(set, set.triangles[i], eye)) {
        EXPECT_TRUE(sent[i]) << i;
      }
    }
  }

  // Far off on a diagonal, of the twelve faces of the boxes only the three towards the eye are sent.
  for (const Vec4 eye :
       {Vec4(30, 20, -40, 1), Vec4(-30, 20, -40, 1), Vec4(-30, 20, 40, 1), Vec4(1, 1, -1, 0)}) {
    const std::vector<bool> sent = Sent(set, eye);
    EXPECT_EQ(std::ranges::count(sent, true),
              3 * 2 * 2 + 1);  // And the sloping triangle, which is left over.
  }
}

TEST(FacingTest, AnyChangeOfTheTrianglesAfterwardsClearsTheRuns) {
  Mesh set = ASet();
  set.facing = OrderByFacing(set);
  set.Append(BoxMesh());
  EXPECT_TRUE(set.facing.empty());
}

}  // namespace
}  // namespace kestrow
