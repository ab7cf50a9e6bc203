#include "engine/render/paint/world_list.h"

#include <cstring>

namespace kestrow {
namespace {

// A crowd puts tens of thousands of vertices through here every frame, so a matrix column is one register.
using Lanes = float __attribute__((vector_size(16)));

struct Columns {
  Lanes x, y, z, origin;
};

Columns Load(const Mat4& matrix) {
  Columns columns;
  std::memcpy(&columns, &matrix, sizeof columns);
  return columns;
}

Columns Mix(const Columns& a, const Columns& b, float share) {
  return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share, a.z + (b.z - a.z) * share,
          a.origin + (b.origin - a.origin) * share};
}

[[gnu::always_inline]] inline void Move(Vec3& v, const Columns& by, Lanes origin) {
  const Lanes moved = by.x * v.x + by.y * v.y + by.z * v.z + origin;
  v = {moved[0], moved[1], moved[2]};
}

void MoveRigidly(std::span<SurfaceVertex> vertices, const Mat4& toWorld) {
  const Columns place = Load(toWorld), turn = Load(Mat4(NormalMatrix(toWorld)));
  for (SurfaceVertex& vertex : vertices) {
    Move(vertex.position, place, place.origin);
    Move(vertex.normal, turn, Lanes{});
  }
}

void MoveByBones(std::span<SurfaceVertex> vertices, const BoneWeights* skin, const Mat4* bones) {
  for (SurfaceVertex& vertex : vertices) {
    Columns place = Load(bones[skin->bones[0]]);
    if (skin->blend > 0) place = Mix(place, Load(bones[skin->bones[1]]), skin->blend);
    Move(vertex.position, place, place.origin);
    Move(vertex.normal, place, Lanes{});
    ++skin;
  }
}

void Tint(std::span<SurfaceVertex> vertices, Pixel tint) {
  const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 255) >> 8); };
  for (SurfaceVertex& vertex : vertices) {
    const Pixel own = vertex.color;
    vertex.color = {times(own.r, tint.r), times(own.g, tint.g), times(own.b, tint.b), times(own.a, tint.a)};
  }
}

void AppendIndices(const std::vector<std::uint32_t>& indices, std::uint32_t base, bool mirrored,
                   Surface& out) {
  const auto first = out.indices.insert(out.indices.end(), indices.begin(), indices.end());
  const std::span added(first, out.indices.end());
  for (std::uint32_t& index : added) index += base;
  for (std::size_t i = 0; mirrored && i < added.size(); i += 3) std::swap(added[i], added[i + 1]);
}

}  // namespace

void Bake(const WorldItem& item, Surface& out) {
  const Surface& surface = *item.surface;
  AppendIndices(surface.indices, out.vertices.size(), Mirrors(item.toWorld), out);
  const auto first =
      out.vertices.insert(out.vertices.end(), surface.vertices.begin(), surface.vertices.end());
  const std::span added(first, out.vertices.end());
  if (item.bones.empty()) {
    MoveRigidly(added, item.toWorld);
  } else {
    MoveByBones(added, surface.skin.data(), item.bones.data());
  }
  if (item.material.color != kWhite) Tint(added, ToPixel(item.material.color));
}

}  // namespace kestrow
