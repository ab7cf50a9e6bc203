#include "engine/render/paint/world_list.h"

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

bool FacesAway(Vec3 a, Vec3 b, Vec3 c, const View& view) {
  const Vec3 front = Cross(b - a, c - a), toEye = view.orthographic ? -view.Forward() : view.eye - a;
  const float towards = Dot(front, toEye);
  return towards < 0 &&
         towards * towards > kPlainlyAway * kPlainlyAway * Dot(front, front) * Dot(toEye, toEye);
}

/// Software GL shades every vertex and places every triangle of a draw on one thread, even those that its
/// culling then throws away, so a crowd's backs are better left out here.
std::size_t BakeFacing(const WorldItem& item, Surface& out, const View& view) {
  constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
  struct Moved {
    Vec3 position, normal;
  };
  static thread_local std::vector<Moved> moved;
  static thread_local std::vector<std::uint32_t> renumbered;
  const Surface& surface = *item.surface;
  const std::size_t count = surface.vertices.size();
  moved.resize(count);
  if (item.bones.empty()) {
    const Columns place = Load(item.toWorld), turn = Load(Mat4(NormalMatrix(item.toWorld)));
    for (std::size_t v = 0; v < count; ++v) {
      moved[v] = {surface.vertices[v].position, surface.vertices[v].normal};
      Move(moved[v].position, place, place.origin);
      Move(moved[v].normal, turn, Lanes{});
    }
  } else {
    for (std::size_t v = 0; v < count; ++v) {
      const Columns place = PlaceOf(surface.skin[v], item.bones.data());
      moved[v] = {surface.vertices[v].position, surface.vertices[v].normal};
      Move(moved[v].position, place, place.origin);
      Move(moved[v].normal, place, Lanes{});
    }
  }

  renumbered.assign(count, kUnused);
  const std::size_t firstIndex = out.indices.size();
  out.indices.resize(firstIndex + surface.indices.size());
  std::uint32_t* kept = out.indices.data() + firstIndex;
  const bool mirrored = Mirrors(item.toWorld);
  for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
    std::uint32_t a = surface.indices[i], b = surface.indices[i + 1];
    const std::uint32_t c = surface.indices[i + 2];
    if (mirrored) std::swap(a, b);
    if (FacesAway(moved[a].position, moved[b].position, moved[c].position, view)) continue;
    *kept++ = a;
    *kept++ = b;
    *kept++ = c;
    renumbered[a] = renumbered[b] = renumbered[c] = 0;
  }
  out.indices.resize(kept - out.indices.data());

  const bool tinted = item.material.color != kWhite;
  const Pixel tint = ToPixel(item.material.color);
  auto next = static_cast<std::uint32_t>(out.vertices.size());
  for (std::size_t v = 0; v < count; ++v) {
    if (renumbered[v] == kUnused) continue;
    renumbered[v] = next++;
    const SurfaceVertex& own = surface.vertices[v];
    out.vertices.push_back(
        {moved[v].position, moved[v].normal, own.uv, tinted ? Tinted(own.color, tint) : own.color});
  }
  for (std::uint32_t& index : std::span(out.indices).subspan(firstIndex)) index = renumbered[index];
  return (surface.indices.size() - (out.indices.size() - firstIndex)) / 3;
}

}  // namespace

std::size_t Bake(const WorldItem& item, Surface& out, const View* facing) {
  return facing ? BakeFacing(item, out, *facing) : BakeWhole(item, out);
}

}  // namespace kestrow
