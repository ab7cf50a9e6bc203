/*
 * Bakes box, square and skinned surfaces and checks what is appended: the corners, the order of
 * the triangles and the count left out. A bake without a view is the reference, and one with a
 * view must equal it once FacesTheEye has struck out the triangles turned away. TrianglesOf
 * resolves indices to corners first, so bakes that number their vertices differently can still be
 * compared. Some targets already hold geometry, because a bake must append and shift its indices
 * rather than overwrite.
 */
#include "engine/render/paint/world_list.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/box_mesh.h"

namespace kestrow {
namespace {

// The eye must lie off the origin, as the view direction is taken from -eye.
View LookingAtTheOrigin(Vec3 eye, bool orthographic = false) {
  return {.eye = eye, .rotation = LookRotation(-eye), .orthographic = orthographic};
}

struct Corners {
  std::array<SurfaceVertex, 3> at;
  // Floats are compared exactly, so a corner must come out the same with a view as without one.
  bool operator==(const Corners& other) const {
    return std::ranges::equal(at, other.at, [](const SurfaceVertex& a, const SurfaceVertex& b) {
      return a.position == b.position && a.normal == b.normal && a.uv == b.uv && a.color == b.color;
    });
  }
};

std::vector<Corners> TrianglesOf(const Surface& surface) {
  std::vector<Corners> triangles;
  for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
    const auto& v = surface.vertices;
    triangles.push_back(
        {{v.at(surface.indices[i]), v.at(surface.indices[i + 1]), v.at(surface.indices[i + 2])}});
  }
  return triangles;
}

// The cross product of two edges points out of the front. Corners (-1, -1, 0), (-1, 1, 0) and (1,
// 1, 0) give (0, 0, -4); an eye at (0, 0, -5) lies (1, 1, -5) from the first, and a dot product of
// 20 counts as facing. Edge-on gives 0 and does not. Orthographic rays are parallel, so there the
// eye's place plays no part.
bool FacesTheEye(const Corners& t, const View& view) {
  const Vec3 front = Cross(t.at[1].position - t.at[0].position, t.at[2].position - t.at[0].position);
  return Dot(front, view.orthographic ? -view.Forward() : view.eye - t.at[0].position) > 0;
}

TEST(BakeTest, LeavesOutWhatFacesAwayAndKeepsTheRestInOrderWithOnlyTheVerticesThatItUses) {
  const Surface& box = Prepare(BoxMesh()).pieces.at(0)->surface;
  const struct {
    const char* what;
    View view;
    Vec3 scale;
    std::size_t faces;
  } cases[] = {
      {"straight ahead of a face", LookingAtTheOrigin({0, 0, -5}), Vec3(1), 1},
      {"towards a corner", LookingAtTheOrigin({5, 4, -6}), Vec3(1), 3},
      {"towards a corner, mirrored", LookingAtTheOrigin({5, 4, -6}), {-1, 1, 1}, 3},
      {"from high ahead and to one side, orthographic", LookingAtTheOrigin({2, 30, -30}, true), Vec3(1), 3},
      {"from inside", LookingAtTheOrigin({0.2f, 0.1f, -0.3f}), Vec3(1), 0},
  };
  for (const auto& each : cases) {
    // A scale of -1 on one axis turns the winding round, which the whole and the culled bake must
    // treat alike.
    const WorldItem item{.surface = &box, .toWorld = glm::scale(Mat4(1), each.scale)};
    Surface whole, seen;
    Bake(item, whole);
    // What another item has already put there stays as it is.
    Bake(item, seen);
    const std::size_t leftOut = Bake(item, seen, &each.view);

    const std::vector<Corners> all = TrianglesOf(whole);
    std::vector<Corners> expected = all;
    std::erase_if(expected, [&](const Corners& t) { return !FacesTheEye(t, each.view); });
    expected.insert(expected.begin(), all.begin(), all.end());
    EXPECT_EQ(TrianglesOf(seen), expected) << each.what;
    // The box has 12 triangles, two to a face, and four vertices to a face. With 3 faces in sight,
    // 6 triangles are left out and the target holds 24 + 12 = 36 vertices, 24 of them from the
    // first bake.
    EXPECT_EQ(leftOut, 12 - 2 * each.faces) << each.what;
    EXPECT_EQ(seen.vertices.size(), 24 + 4 * each.faces) << each.what;
  }
}

// Culling must be more lenient here than FacesTheEye: for corners 0, 1, 2 its dot product is -4 *
// 0.0002 = -0.0008, which it would reject, yet both triangles have to stay.
TEST(BakeTest, KeepsATriangleWhoseBackIsOnlyJustTowardsTheEye) {
  Mesh mesh;
  for (const Vec2 corner : {Vec2(-1, -1), {-1, 1}, {1, 1}, {1, -1}})
    mesh.vertices.push_back({.position = {corner, 0}});
  mesh.AddQuad(0, 1, 2, 3);
  const Surface& square = Prepare(Share(mesh)).pieces.at(0)->surface;
  const WorldItem item{.surface = &square};
  // So near its plane, seen from its corners, that rounding in the driver could turn it round.
  const View justBehind = LookingAtTheOrigin({0, 0, 2e-4f});
  Surface seen;
  EXPECT_EQ(Bake(item, seen, &justBehind), 0u);
  EXPECT_EQ(seen.indices.size(), 6u);
}

TEST(BakeTest, EachVertexOfASkinnedSurfaceGoesWhereItsOwnBonesAndShareTakeIt) {
  // Neighbours that hang alike share one place, so each change of either bone or of the share must show.
  const std::vector<BoneWeights> skins{{{0, 0}, 0},     {{0, 0}, 0},     {{0, 1}, 0.5f}, {{0, 1}, 0.25f},
                                       {{0, 2}, 0.25f}, {{1, 2}, 0.25f}, {{1, 0}, 0},    {{0, 0}, 0}};
  const std::vector<Mat4> bones{glm::translate(Mat4(1), {1, 0, 0}), glm::translate(Mat4(1), {0, 2, 0}),
                                glm::rotate(glm::translate(Mat4(1), {0, 0, 3}), 0.5f, kUp)};
  Surface surface{.skin = skins};
  const auto count = static_cast<std::uint32_t>(skins.size());
  // The indices wrap round, so the triangles of vertex 7 also use 0 and 1.
  for (std::uint32_t a = 0; a < count; ++a) {
    surface.vertices.push_back({.position = {static_cast<float>(a), 0.5f * static_cast<float>(a % 3), 1}});
    // Each triangle both ways round, so that whichever way it faces every vertex is kept.
    const std::uint32_t b = (a + 1) % count, c = (a + 2) % count;
    surface.indices.insert(surface.indices.end(), {a, b, c, a, c, b});
  }
  const WorldItem item{.surface = &surface, .bones = bones};
  const View view = LookingAtTheOrigin({3, 4, -9});
  for (const View* facing : {static_cast<const View*>(nullptr), &view}) {
    Surface baked;
    Bake(item, baked, facing);
    // Vertices must also keep their order, since they are matched with their skins by index below.
    ASSERT_EQ(baked.vertices.size(), skins.size());
    for (std::size_t v = 0; v < skins.size(); ++v) {
      const BoneWeights& skin = skins[v];
      const Mat4 from = bones[skin.bones[0]], to = bones[skin.bones[1]];
      // The matrices are blended, not the rotations. Vertex 3 goes a quarter of the way from bone
      // 0 to bone 1, a shift of (0.75, 0.5, 0), so (3, 0, 1) lands on (3.75, 0.5, 1).
      const Mat4 place = from + (to - from) * skin.blend;
      const Vec3 expected(place * Vec4(surface.vertices[v].position, 1));
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(baked.vertices[v].position[axis], expected[axis], 1e-5f)
            << v << (facing ? " facing" : "");
    }
  }
}

TEST(BakeTest, ADepthsCornersAreTheWholeBakesOwnRigidMirroredOrSkinned) {
  const Surface& box = Prepare(BoxMesh()).pieces.at(0)->surface;
  Surface skinned = box;
  // Shares cycle through 0, 0.25 and 0.5. Odd vertices name bone 1 twice, so their share must make
  // no difference; even ones blend bone 0 with bone 1.
  for (std::size_t v = 0; v < skinned.vertices.size(); ++v)
    skinned.skin.push_back({{static_cast<std::uint8_t>(v % 2), 1}, v % 3 * 0.25f});
  const std::vector<Mat4> bones{glm::translate(Mat4(1), {1, 0, 0}),
                                glm::rotate(glm::translate(Mat4(1), {0, 2, 3}), 0.5f, kUp)};
  const struct {
    const char* what;
    WorldItem item;
  } cases[] = {
      {"rigid", {.surface = &box, .toWorld = glm::translate(Mat4(1), {1, 2, 3})}},
      {"mirrored", {.surface = &box, .toWorld = glm::scale(Mat4(1), {-1, 2, 1})}},
      {"skinned", {.surface = &skinned, .bones = bones}},
  };
  for (const auto& each : cases) {
    Surface whole;
    Bake(each.item, whole);
    // What another item has already put there stays as it is.
    std::vector<Vec3> corners(2);
    std::vector<std::uint32_t> indices{0, 1, 0};
    BakeCorners(each.item, corners, indices);
    ASSERT_EQ(corners.size(), whole.vertices.size() + 2) << each.what;
    // Equality is exact, not near: both ways of baking must arrive at the same floats.
    for (std::size_t v = 0; v < whole.vertices.size(); ++v)
      EXPECT_EQ(corners[v + 2], whole.vertices[v].position) << each.what << " " << v;
    ASSERT_EQ(indices.size(), whole.indices.size() + 3) << each.what;
    // The two corners already there shift each index by 2, so 0 becomes 2. The order must match
    // too, or a mirrored item would be wound differently here.
    for (std::size_t i = 0; i < whole.indices.size(); ++i)
      EXPECT_EQ(indices[i + 3], whole.indices[i] + 2) << each.what << " " << i;
  }
}

}  // namespace
}  // namespace kestrow
