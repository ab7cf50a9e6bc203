#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/bounds.h"

namespace kestrow {

/// The two bones that move a vertex, as indices into `Mesh::bindPoses`.
struct BoneWeights {
  std::array<std::uint8_t, 2> bones{};
  float blend = 0;  ///< The second bone's share, in [0, 1].
};

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Color color;
  Vec2 uv;           ///< (0, 0) is a texture's top left corner.
  BoneWeights skin;  ///< Read only when the mesh has bind poses.
};

/// Three vertex indices, clockwise seen from outside: Cross(b - a, c - a) points outwards.
struct Triangle {
  std::uint32_t a = 0, b = 0, c = 0;
  std::uint32_t slot = 0;  ///< Which of the renderer's materials paints it. Each slot in use is a draw call.
};

/// Plain data. Light is worked out per vertex, so curved surfaces need enough of them; flat ones do not.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;
  /// For a skinned mesh, where each bone stood in the mesh's own space while it was modelled.
  std::vector<Mat4> bindPoses;

  /// Adds a moved copy of `other`, which may be mirrored or unevenly scaled. Slots and bone indices are kept.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1));
  /// Two triangles over four vertex indices given clockwise.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t slot = 0);
  Bounds ComputeBounds() const;
  /// The material slots in use, in rising order.
  std::vector<std::uint32_t> Slots() const;
};

/// A finished mesh. It reaches the graphics card when first drawn, and may be kept in a static.
using SharedMesh = std::shared_ptr<const Mesh>;

SharedMesh Share(Mesh mesh);
/// For what is kept for a mesh until it goes: a number for a mesh made by `Share`, which from then on tells
/// `WatchedMeshesGone` when it has gone; 0 for a mesh shared otherwise, whose going nothing tells.
std::uint64_t WatchGoing(const SharedMesh& mesh);
/// The numbers that `WatchGoing` gave the meshes that have gone since the last call, on whichever thread.
std::vector<std::uint64_t> WatchedMeshesGone();

/// Turns normals as `transform` turns surfaces. It keeps their direction only, and copes with a scale of
/// zero.
glm::mat3 NormalMatrix(const Mat4& transform);
inline bool Mirrors(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

}  // namespace kestrow
