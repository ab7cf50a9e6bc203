#include "engine/render/paint/small_copy.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "support/box_mesh.h"

namespace kestrow {
namespace {

/// A ball of radius 1 in rows and columns of smooth quads, its upper half in slot 0 and its lower in slot 1,
/// each half with its own vertices along the equator; with `bones`, each half follows a bone of its own.
SharedMesh Ball(int rows, bool bones = false) {
  Mesh mesh;
  const int columns = 2 * rows;
  for (int half = 0; half < 2; ++half) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows / 2; ++row) {
      const float up = (half ? -1.0f : 1.0f) * glm::radians(90.0f - 180.0f * row / rows);
      for (int column = 0; column <= columns; ++column) {
        const float round = glm::radians(360.0f * column / columns);
        const Vec3 at(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round));
        mesh.vertices.push_back({.position = at,
                                 .normal = at,
                                 .color = half ? kBlack : kWhite,
                                 .skin = {.bones = {static_cast<std::uint8_t>(bones ? half : 0), 0}}});
      }
    }
    for (int row = 0; row < rows / 2; ++row) {
      for (int column = 0; column < columns; ++column) {
        const auto at = [&](int r, int c) { return first + r * (columns + 1) + c; };
        mesh.AddQuad(at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column),
                     half);
      }
    }
  }
  if (bones) mesh.bindPoses = {Mat4(1), Mat4(1)};
  return Share(mesh);
}

std::size_t TrianglesOf(const PreparedMesh& mesh) {
  std::size_t triangles = 0;
  for (const auto& piece : mesh.pieces) triangles += piece->surface.indices.size() / 3;
  return triangles;
}

std::set<std::tuple<float, float, float>> Places(const Surface& surface) {
  std::set<std::tuple<float, float, float>> places;
  for (const SurfaceVertex& vertex : surface.vertices)
    places.emplace(vertex.position.x, vertex.position.y, vertex.position.z);
  return places;
}

TEST(SmallCopyTest, GathersEachCellsVerticesWithinTheCellAndKeepsSlotsColoursAndTheSeamsBetweenPieces) {
  PreparedMesh& whole = Prepare(Ball(48));
  const PreparedMesh copy = SmallCopy(whole, 8);
  ASSERT_EQ(copy.pieces.size(), 2u);
  EXPECT_LT(TrianglesOf(copy), TrianglesOf(whole) / 4);
  EXPECT_GT(TrianglesOf(copy), 50u);
  const float cell = Length(whole.bounds.Size()) / 8;
  for (std::size_t p = 0; p < 2; ++p) {
    const PreparedMesh::Piece& piece = *copy.pieces[p];
    EXPECT_EQ(piece.slot, whole.pieces[p]->slot);
    EXPECT_EQ(piece.whole, whole.pieces[p].get());
    for (const SurfaceVertex& vertex : piece.surface.vertices) {
      // A cell's middle lies within the cell, and the ball's surface runs through it.
      EXPECT_NEAR(Length(vertex.position), 1, cell * std::sqrt(3.0f));
      EXPECT_NEAR(Length(vertex.normal), 1, 1e-4f);
      EXPECT_EQ(vertex.color, (p ? ToPixel(kBlack) : ToPixel(kWhite)));
    }
    for (const std::uint32_t index : piece.surface.indices) ASSERT_LT(index, piece.surface.vertices.size());
  }
  // Where the halves met along the equator, their copies still meet, vertex for vertex.
  const auto upper = Places(copy.pieces[0]->surface), lower = Places(copy.pieces[1]->surface);
  std::vector<std::tuple<float, float, float>> shared;
  std::ranges::set_intersection(upper, lower, std::back_inserter(shared));
  EXPECT_GE(shared.size(), 8u);
  for (const auto& [x, y, z] : shared) EXPECT_NEAR(y, 0, cell);
}

TEST(SmallCopyTest, KeepsTheFacesOfABoxSharpAndVerticesOfDifferentBonesApart) {
  // A box's faces stand each in cells of their own, so nothing of it goes and its normals stay as they were.
  PreparedMesh& sharp = Prepare(BoxMesh());
  const PreparedMesh boxCopy = SmallCopy(sharp, 16);
  EXPECT_EQ(TrianglesOf(boxCopy), 12u);
  for (const SurfaceVertex& vertex : boxCopy.pieces[0]->surface.vertices) {
    EXPECT_FLOAT_EQ(
        std::max({std::abs(vertex.normal.x), std::abs(vertex.normal.y), std::abs(vertex.normal.z)}), 1);
  }

  // With each half on a bone of its own, the two halves' vertices at the equator never become one.
  PreparedMesh& skinned = Prepare(Ball(48, true));
  const PreparedMesh copy = SmallCopy(skinned, 8);
  ASSERT_FALSE(copy.bones.empty());
  for (const auto& piece : copy.pieces) {
    ASSERT_EQ(piece->surface.skin.size(), piece->surface.vertices.size());
    const int bone = piece->slot == 0 ? 0 : 1;
    for (const BoneWeights& skin : piece->surface.skin) EXPECT_EQ(skin.bones[0], bone);
  }
}

TEST(SmallCopyTest, AMeshIsSeenWholeUntilSmallThenEverCoarserAndNeverFromACopyThatSavesLittle) {
  // Skinned, so that however many vertices its pieces hold, it is joined on the processor.
  PreparedMesh& ball = Prepare(Ball(96, true));
  const struct {
    float share;
    std::size_t mostTriangles;
    std::size_t fewestTriangles;
  } cases[] = {
      {0.5f, TrianglesOf(ball), TrianglesOf(ball)},
      {0.2f, TrianglesOf(ball), TrianglesOf(ball)},
      {0.09f, TrianglesOf(ball) * 4 / 5, 200},
      {0.04f, 3000, 100},
      {0.001f, 1000, 20},
  };
  std::size_t last = TrianglesOf(ball);
  for (const auto& each : cases) {
    const std::size_t seen = TrianglesOf(SeenAtShare(ball, each.share));
    EXPECT_LE(seen, each.mostTriangles) << each.share;
    EXPECT_GE(seen, each.fewestTriangles) << each.share;
    EXPECT_LE(seen, last) << each.share;
    last = seen;
  }
  // The same copy every time.
  EXPECT_EQ(&SeenAtShare(ball, 0.04f), &SeenAtShare(ball, 0.04f));

  // A model as coarse as a box gains too little from a copy to be drawn from one.
  PreparedMesh& box = Prepare(BoxMesh());
  EXPECT_EQ(&SeenAtShare(box, 0.001f), &box);
}

}  // namespace
}  // namespace kestrow
