/*
 * Builds small models and compares their meshes with figures worked out by hand, then checks the
 * cache that keeps meshes by name. Shapes are judged by volume, which goes wrong if a face is
 * missing or turned inwards. The cache tests count how often a model function runs, so their names
 * must be new to the cache when a test begins.
 */
#include "art/model/model.h"

#include <atomic>

#include <gtest/gtest.h>

#include "art/model/model_cache.h"

namespace kestrow {
namespace {

using namespace palette;

/// Comes out right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
  // A face whose plane passes through the chosen point adds nothing to the sum. Seen from the
  // origin, a missing base at height 0 would go unnoticed, so the point lies off to the side.
  const Vec3 anywhere{3, -2, 5};
  float volume = 0;
  for (const Triangle& t : mesh.triangles) {
    const auto corner = [&](std::uint32_t i) { return mesh.vertices[i].position - anywhere; };
    volume += Dot(corner(t.a), Cross(corner(t.b), corner(t.c))) / 6;
  }
  return volume;
}

Mesh Built(const ModelFunction& make) { return Model().Add(make).Build(); }

TEST(Model, EveryShapeIsClosedFacesOutwardsAndHasItsSize) {
  const Outline letterL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const float ball = 4 * kPi / 3;
  // The second value is the exact volume. The capsule's 3 is its whole length: two half balls of
  // radius 1 and a cylinder of length 1 give ball + pi. The rod is 5 long, from 3 and -4. The
  // tube's bent middle line is about 14.5 long, with a half ball at either end. The mirrored box
  // counts four times, at x and z of plus and minus 2.
  const std::vector<std::tuple<const char*, float, ModelFunction>> shapes = {
      {"sharp box", 6,
       [](Model& m) {
         m.Box({1, 2, 3}, kRed).Round(0);
       }},
      {"box rounded away", ball,
       [](Model& m) {
         m.Box({2, 2, 2}, kRed).Round(5);
       }},
      {"ellipsoid", 6 * ball,
       [](Model& m) {
         m.Ellipsoid({1, 2, 3}, kRed);
       }},
      {"dome", ball,
       [](Model& m) {
         m.Dome({1, 2, 1}, kRed);
       }},
      {"capsule", ball + kPi, [](Model& m) { m.Capsule(1, 3, kRed); }},
      {"slanted rod", 5 * kPi,
       [](Model& m) {
         m.Rod({0, 0, 0}, {3, -4, 0}, 1, kRed);
       }},
      {"cone", kPi, [](Model& m) { m.Cone(1, 3, kRed); }},
      {"torus", 4 * kPi * kPi, [](Model& m) { m.Torus(2, 1, kRed); }},
      {"concave extrusion", 3, [&](Model& m) { m.Extrude(letterL, 1, kRed).Round(0.05f); }},
      {"bevel wider than its corners", 3,
       [&](Model& m) { m.Extrude(RoundCorners(letterL, 0.02f), 1, kRed).Round(0.06f); }},
      {"bent tube", ball + 14.5f * kPi,
       [](Model& m) {
         m.Tube({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, 1, kRed);
       }},
      {"mirrored", 4,
       [](Model& m) {
         m.Box({1, 1, 1}, kRed).Round(0).At(2, 0, 2).Mirror().MirrorZ();
       }},
  };
  for (const auto& [name, volume, make] : shapes) {
    const Mesh mesh = Built(make);
    // Flat triangles fall a little short of a curved surface, hence the 5 percent.
    EXPECT_NEAR(Volume(mesh), volume, volume * 0.05f) << name;
    for (const Vertex& vertex : mesh.vertices) ASSERT_NEAR(Length(vertex.normal), 1, 1e-3f) << name;
  }
}

TEST(Model, NestedShapesFollowTheirParentAndItsMirrorImageTakesTheTwinBone) {
  Model model;
  // Turning by 90 degrees about y takes the ball's offset from +z to +x, so it ends at 2 + 1 = 3
  // and its mirror image at -3. The first bone goes to the original, the second to the image.
  Model& arm = model.Group().At(2, 0, 0).Turn(0, 90, 0).Mirror().Bind(1, 2);
  arm.Ball(0.1f, kRed).At(0, 0, 1);
  for (const Vertex& vertex : model.Build().vertices) {
    const bool right = vertex.position.x > 0;
    ASSERT_NEAR(Distance(vertex.position, {right ? 3 : -3, 0, 0}), 0.1f, 1e-4f);
    ASSERT_EQ(vertex.skin.bones[0], right ? 1 : 2);
  }
}

TEST(Model, DetailFollowsSizeUnlessOverridden) {
  const auto triangles = [](float radius, float detail) {
    return Built([=](Model& m) { m.Detail(detail).Ball(radius, kRed); }).triangles.size();
  };
  EXPECT_LT(triangles(0.02f, 1) * 4, triangles(0.3f, 1));
  EXPECT_LT(triangles(0.3f, 0.5f) * 2, triangles(0.3f, 1));
  const Mesh box = Built([](Model& m) { m.Box({1, 1, 1}, kRed).Round(0); });
  EXPECT_EQ(box.triangles.size(), 12u);
  // Six faces with four corners each: a sharp edge shares no vertices, as the normals on its two
  // sides differ.
  EXPECT_EQ(box.vertices.size(), 24u);
}

TEST(Model, ANameIsModelledOnce) {
  int runs = 0;
  // The radius grows with each run, so a second run would also give a different ball.
  const auto make = [&](Model& m) { m.Ball(++runs, kRed); };
  EXPECT_EQ(CachedMesh("ball", make), CachedMesh("ball", make));
  EXPECT_EQ(runs, 1);
}

TEST(Model, ModelsMadeAtOnceAreFoundByNameAndNotMadeAgain) {
  std::atomic<int> runs = 0;
  // The size is copied, since the parameter is gone by the time the returned function runs; the
  // counter is shared by reference.
  const auto make = [&](float size) { return [&, size](Model& m) { m.Ball(size, kRed), ++runs; }; };
  const SharedMesh before = CachedMesh("kept ball", make(1));
  CacheAtOnce(
      {{"kept ball", make(1)}, {"small ball", make(1)}, {"large ball", make(2)}, {"small ball", make(1)}});
  // One run for the kept ball before the call, then one each for the small and the large: the name
  // already cached and the repeated one add none.
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(CachedMesh("kept ball", make(1)), before);
  EXPECT_GT(CachedMesh("large ball", make(2))->ComputeBounds().Size().x,
            CachedMesh("small ball", make(1))->ComputeBounds().Size().x);
  EXPECT_EQ(runs, 3);
}

TEST(Model, AMeshThatNothingHoldsGoesWhenARoundEnds) {
  int runs = 0;
  const auto make = [&](Model& m) { m.Ball(++runs, kRed); };
  const SharedMesh held = CachedMesh("held", make);
  // The temporary shared pointer ends with this statement, which leaves the cache as the only
  // possible holder.
  const std::weak_ptr<const Mesh> idle = CachedMesh("idle", make);
  ForgetIdleMeshes();
  EXPECT_EQ(CachedMesh("held", make), held);
  EXPECT_TRUE(idle.expired());
  EXPECT_NE(CachedMesh("idle", make), nullptr);
  // Held, idle, and idle once more after it was forgotten.
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace kestrow
