#include "engine/render/paint/world_list.h"

#include <cmath>
#include <cstring>
#include <limits>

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

/// Where one vertex of a skinned surface goes: by its bone, or between its two.
[[gnu::always_inline]] inline Columns PlaceOf(const BoneWeights& skin, const Mat4* bones) {
  const Columns place = Load(bones[skin.bones[0]]);
  return skin.blend > 0 ? Mix(place, Load(bones[skin.bones[1]]), skin.blend) : place;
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
    const Columns place = PlaceOf(*skin++, bones);
    Move(vertex.position, place, place.origin);
    Move(vertex.normal, place, Lanes{});
  }
}

Pixel Tinted(Pixel own, Pixel tint) {
  const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 255) >> 8); };
  return {times(own.r, tint.r), times(own.g, tint.g), times(own.b, tint.b), times(own.a, tint.a)};
}

void Tint(std::span<SurfaceVertex> vertices, Pixel tint) {
  for (SurfaceVertex& vertex : vertices) vertex.color = Tinted(vertex.color, tint);
}

void AppendIndices(const std::vector<std::uint32_t>& indices, std::uint32_t base, bool mirrored,
                   Surface& out) {
  const auto first = out.indices.insert(out.indices.end(), indices.begin(), indices.end());
  const std::span added(first, out.indices.end());
  for (std::uint32_t& index : added) index += base;
  for (std::size_t i = 0; mirrored && i < added.size(); i += 3) std::swap(added[i], added[i + 1]);
}

std::size_t BakeWhole(const WorldItem& item, Surface& out) {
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
  return 0;
}

/// How far past edge-on, as the sine of the angle, a triangle must face away to be left out, so that no
/// rounding in the driver can turn one of those towards the eye.
constexpr float kPlainlyAway = 1e-3f;

/// `toEye` from the triangle's first corner; `sign` -1 where the space that the corners are given in is the
/// world's mirrored.
bool FacesAway(Vec3 a, Vec3 b, Vec3 c, Vec3 toEye, float sign) {
  const Vec3 front = Cross(b - a, c - a);
  const float towards = sign * Dot(front, toEye);
  return towards < 0 &&
         towards * towards > kPlainlyAway * kPlainlyAway * Dot(front, front) * Dot(toEye, toEye);
}

/// Whether the transform only turns, moves, mirrors and scales evenly: then a triangle makes the same angle
/// with the line of sight in the surface's own space as in the world, to well within `kPlainlyAway`.
bool KeepsAngles(const Mat4& transform) {
  constexpr float kLeeway = 1e-5f;
  const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
  const float xx = Dot(x, x);
  return transform[0][3] == 0 && transform[1][3] == 0 && transform[2][3] == 0 && transform[3][3] == 1 &&
         std::abs(Dot(y, y) - xx) <= kLeeway * xx && std::abs(Dot(z, z) - xx) <= kLeeway * xx &&
         std::abs(Dot(x, y)) <= kLeeway * xx && std::abs(Dot(x, z)) <= kLeeway * xx &&
         std::abs(Dot(y, z)) <= kLeeway * xx;
}

/// Software GL shades every vertex and places every triangle of a draw on one thread, even those that its
/// culling then throws away, so a crowd's backs are better left out here. A rigid surface is tested in its
/// own space, where its corners already are, and only the vertices of what is kept are moved.
std::size_t BakeFacing(const WorldItem& item, Surface& out, const View& view) {
  constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
  struct Moved {
    Vec3 position, normal;
  };
  static thread_local std::vector<Moved> moved;
  static thread_local std::vector<std::uint32_t> renumbered;
  const Surface& surface = *item.surface;
  const std::size_t count = surface.vertices.size();
  const bool mirrored = Mirrors(item.toWorld);
  const bool inOwnSpace = item.bones.empty() && KeepsAngles(item.toWorld);
  const Columns place = Load(item.toWorld), turn = Load(Mat4(NormalMatrix(item.toWorld)));

  // Where the eye lies from each corner, in the space that the corners are tested in.
  Vec3 eye = view.eye, away = -view.Forward();
  float sign = 1;
  if (inOwnSpace) {
    // The transform's inverse is its transpose over its scale squared, which changes neither sign nor angle.
    const glm::mat3 turnBack = glm::transpose(glm::mat3(item.toWorld));
    eye = turnBack * (view.eye - Vec3(item.toWorld[3])) / Dot(Vec3(item.toWorld[0]), Vec3(item.toWorld[0]));
    away = turnBack * away;
    sign = mirrored ? -1 : 1;
  } else {
    moved.resize(count);
    for (std::size_t v = 0; v < count; ++v) {
      const Columns by = item.bones.empty() ? place : PlaceOf(surface.skin[v], item.bones.data());
      moved[v] = {surface.vertices[v].position, surface.vertices[v].normal};
      Move(moved[v].position, by, by.origin);
      Move(moved[v].normal, item.bones.empty() ? turn : by, Lanes{});
    }
  }
  const auto corner = [&](std::uint32_t v) {
    return inOwnSpace ? surface.vertices[v].position : moved[v].position;
  };

  renumbered.assign(count, kUnused);
  const std::size_t firstIndex = out.indices.size();
  out.indices.resize(firstIndex + surface.indices.size());
  std::uint32_t* kept = out.indices.data() + firstIndex;
  for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
    std::uint32_t a = surface.indices[i], b = surface.indices[i + 1];
    const std::uint32_t c = surface.indices[i + 2];
    if (mirrored) std::swap(a, b);
    const Vec3 first = corner(a);
    if (FacesAway(first, corner(b), corner(c), view.orthographic ? away : eye - first, sign)) continue;
    *kept++ = a;
    *kept++ = b;
    *kept++ = c;
    renumbered[a] = renumbered[b] = renumbered[c] = 0;
  }
  out.indices.resize(kept - out.indices.data());

  const bool tinted = item.material.color != kWhite;
  const Pixel tint = ToPixel(item.material.color);
  auto next = static_cast<std::uint32_t>(out.vertices.size());
  out.vertices.reserve(out.vertices.size() + count);
  for (std::size_t v = 0; v < count; ++v) {
    if (renumbered[v] == kUnused) continue;
    renumbered[v] = next++;
    const SurfaceVertex& own = surface.vertices[v];
    SurfaceVertex& written = out.vertices.emplace_back(own.position, own.normal, own.uv,
                                                       tinted ? Tinted(own.color, tint) : own.color);
    if (inOwnSpace) {
      Move(written.position, place, place.origin);
      Move(written.normal, turn, Lanes{});
    } else {
      written.position = moved[v].position;
      written.normal = moved[v].normal;
    }
  }
  for (std::uint32_t& index : std::span(out.indices).subspan(firstIndex)) index = renumbered[index];
  return (surface.indices.size() - (out.indices.size() - firstIndex)) / 3;
}

}  // namespace

std::size_t Bake(const WorldItem& item, Surface& out, const View* facing) {
  return facing ? BakeFacing(item, out, *facing) : BakeWhole(item, out);
}

}  // namespace kestrow
