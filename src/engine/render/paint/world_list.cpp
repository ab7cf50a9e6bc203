#include "engine/render/paint/world_list.h"

#include <cmath>
#include <cstddef>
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

/// Places vertex after vertex. Neighbouring vertices mostly hang from the same bones, so a place is worked
/// out again only where a vertex's bones differ from the last one's.
class BonePlaces {
 public:
  explicit BonePlaces(const Mat4* bones) : bones_(bones) {}

  const Columns& Of(const BoneWeights& skin) {
    // Each bone alone: the arrays compared whole would call the library for two bytes.
    if (skin.bones[0] != last_.bones[0] || skin.bones[1] != last_.bones[1] || skin.blend != last_.blend) {
      place_ = PlaceOf(skin, bones_);
      last_ = skin;
    }
    return place_;
  }

 private:
  const Mat4* bones_;
  BoneWeights last_{.blend = -1};
  Columns place_{};
};

void MoveRigidly(std::span<SurfaceVertex> vertices, const Mat4& toWorld) {
  const Columns place = Load(toWorld), turn = Load(Mat4(NormalMatrix(toWorld)));
  for (SurfaceVertex& vertex : vertices) {
    Move(vertex.position, place, place.origin);
    Move(vertex.normal, turn, Lanes{});
  }
}

void MoveByBones(std::span<SurfaceVertex> vertices, const BoneWeights* skin, const Mat4* bones) {
  BonePlaces places(bones);
  for (SurfaceVertex& vertex : vertices) {
    const Columns& place = places.Of(*skin++);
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
                   std::vector<std::uint32_t>& out) {
  const auto first = out.insert(out.end(), indices.begin(), indices.end());
  const std::span added(first, out.end());
  for (std::uint32_t& index : added) index += base;
  for (std::size_t i = 0; mirrored && i < added.size(); i += 3) std::swap(added[i], added[i + 1]);
}

std::size_t BakeWhole(const WorldItem& item, Surface& out) {
  const Surface& surface = *item.surface;
  AppendIndices(surface.indices, out.vertices.size(), Mirrors(item.toWorld), out.indices);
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

Lanes LanesOf(Vec3 v) { return Lanes{v.x, v.y, v.z, 0}; }

/// The first three lanes, as `Cross` and `Dot` of the same corners give them.
Lanes CrossOf(Lanes p, Lanes q) {
  using Order = std::int32_t __attribute__((vector_size(16)));
  constexpr Order kYzx{1, 2, 0, 3}, kZxy{2, 0, 1, 3};
  return __builtin_shuffle(p, kYzx) * __builtin_shuffle(q, kZxy) -
         __builtin_shuffle(q, kYzx) * __builtin_shuffle(p, kZxy);
}

float DotOf(Lanes p, Lanes q) {
  const Lanes times = p * q;
  return times[0] + times[1] + times[2];
}

/// `toEye` from the triangle's first corner; `sign` -1 where the space that the corners are given in is the
/// world's mirrored. Only the first three lanes of each are read.
bool FacesAway(Lanes a, Lanes b, Lanes c, Lanes toEye, float sign) {
  const Lanes front = CrossOf(b - a, c - a);
  const float towards = sign * DotOf(front, toEye);
  return towards < 0 &&
         towards * towards > kPlainlyAway * kPlainlyAway * DotOf(front, front) * DotOf(toEye, toEye);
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

/// Where each corner of a surface lies, `stride` bytes apart, in the first three lanes of the 16 bytes that
/// begin there: a corner's position is read by the thousand for each surface, so the loop that reads them
/// asks no question of where they are kept.
struct Corners {
  const std::byte* first;
  std::size_t stride;

  Lanes operator[](std::uint32_t v) const {
    Lanes corner;
    std::memcpy(&corner, first + v * stride, sizeof corner);
    return corner;
  }
};

static_assert(offsetof(SurfaceVertex, normal) == offsetof(SurfaceVertex, position) + sizeof(Vec3),
              "a vertex's 16 bytes from its position lie within it");

/// Writes the corners of the triangles that do not plainly face away to `kept`, marking their vertices in
/// `used`, and gives how many indices it wrote.
std::size_t KeepFacing(const Surface& surface, Corners corners, bool mirrored, const View& view, Vec3 eye,
                       Vec3 away, float sign, std::uint32_t* kept, std::uint32_t* used) {
  const Lanes eyeAt = LanesOf(eye), awayFrom = LanesOf(away);
  std::uint32_t* next = kept;
  const std::uint32_t* index = surface.indices.data();
  for (const std::uint32_t* end = index + surface.indices.size(); index < end; index += 3) {
    std::uint32_t a = index[0], b = index[1];
    const std::uint32_t c = index[2];
    if (mirrored) std::swap(a, b);
    const Lanes first = corners[a];
    if (FacesAway(first, corners[b], corners[c], view.orthographic ? awayFrom : eyeAt - first, sign))
      continue;
    next[0] = a;
    next[1] = b;
    next[2] = c;
    next += 3;
    used[a] = used[b] = used[c] = 0;
  }
  return next - kept;
}

/// Moves each vertex into the world, by its bones if it has any.
void MoveEach(const Surface& surface, std::span<const Mat4> bones, const Columns& place, const Columns& turn,
              std::vector<Lanes>& positions, std::vector<Vec3>& normals) {
  // They only grow, so that room once made is not filled again for the next surface.
  const std::size_t count = surface.vertices.size();
  if (positions.size() < count) positions.resize(count);
  if (normals.size() < count) normals.resize(count);
  BonePlaces places(bones.data());
  for (std::size_t v = 0; v < count; ++v) {
    const Columns& by = bones.empty() ? place : places.Of(surface.skin[v]);
    const Vec3 at = surface.vertices[v].position;
    positions[v] = by.x * at.x + by.y * at.y + by.z * at.z + by.origin;
    normals[v] = surface.vertices[v].normal;
    Move(normals[v], bones.empty() ? turn : by, Lanes{});
  }
}

/// Software GL shades every vertex and places every triangle of a draw on one thread, even those that its
/// culling then throws away, so a crowd's backs are better left out here. A rigid surface is tested in its
/// own space, where its corners already are, and only the vertices of what is kept are moved.
std::size_t BakeFacing(const WorldItem& item, Surface& out, const View& view) {
  constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
  static thread_local std::vector<Lanes> positions;
  static thread_local std::vector<Vec3> normals;
  static thread_local std::vector<std::uint32_t> renumbered, kept;
  const Surface& surface = *item.surface;
  const std::size_t count = surface.vertices.size();
  const bool mirrored = Mirrors(item.toWorld);
  const bool inOwnSpace = item.bones.empty() && KeepsAngles(item.toWorld);
  const Columns place = Load(item.toWorld), turn = Load(Mat4(NormalMatrix(item.toWorld)));

  // Where the eye lies from each corner, in the space that the corners are tested in.
  Vec3 eye = view.eye, away = -view.Forward();
  float sign = 1;
  Corners corners{};
  if (inOwnSpace) {
    // The transform's inverse is its transpose over its scale squared, which changes neither sign nor angle.
    const glm::mat3 turnBack = glm::transpose(glm::mat3(item.toWorld));
    eye = turnBack * (view.eye - Vec3(item.toWorld[3])) / Dot(Vec3(item.toWorld[0]), Vec3(item.toWorld[0]));
    away = turnBack * away;
    sign = mirrored ? -1 : 1;
    corners = {
        reinterpret_cast<const std::byte*>(surface.vertices.data()) + offsetof(SurfaceVertex, position),
        sizeof(SurfaceVertex)};
  } else {
    MoveEach(surface, item.bones, place, turn, positions, normals);
    corners = {reinterpret_cast<const std::byte*>(positions.data()), sizeof(Lanes)};
  }

  renumbered.assign(count, kUnused);
  if (kept.size() < surface.indices.size()) kept.resize(surface.indices.size());
  const std::size_t keptCount =
      KeepFacing(surface, corners, mirrored, view, eye, away, sign, kept.data(), renumbered.data());

  const bool tinted = item.material.color != kWhite;
  const Pixel tint = ToPixel(item.material.color);
  auto next = static_cast<std::uint32_t>(out.vertices.size());
  out.vertices.reserve(out.vertices.size() + count);
  for (std::size_t v = 0; v < count; ++v) {
    if (renumbered[v] == kUnused) continue;
    renumbered[v] = next++;
    const SurfaceVertex& own = surface.vertices[v];
    const Pixel color = tinted ? Tinted(own.color, tint) : own.color;
    if (inOwnSpace) {
      SurfaceVertex& written = out.vertices.emplace_back(own.position, own.normal, own.uv, color);
      Move(written.position, place, place.origin);
      Move(written.normal, turn, Lanes{});
    } else {
      out.vertices.emplace_back(Vec3(positions[v][0], positions[v][1], positions[v][2]), normals[v], own.uv,
                                color);
    }
  }
  const auto first = out.indices.insert(out.indices.end(), kept.begin(), kept.begin() + keptCount);
  for (std::uint32_t& index : std::span(first, out.indices.end())) index = renumbered[index];
  return (surface.indices.size() - keptCount) / 3;
}

}  // namespace

std::size_t Bake(const WorldItem& item, Surface& out, const View* facing) {
  return facing ? BakeFacing(item, out, *facing) : BakeWhole(item, out);
}

void BakeCorners(const WorldItem& item, std::vector<Vec3>& corners, std::vector<std::uint32_t>& indices) {
  const Surface& surface = *item.surface;
  AppendIndices(surface.indices, corners.size(), Mirrors(item.toWorld), indices);
  const std::size_t first = corners.size();
  corners.resize(first + surface.vertices.size());
  const std::span added = std::span(corners).subspan(first);
  const Columns place = Load(item.toWorld);
  BonePlaces places(item.bones.data());
  for (std::size_t v = 0; v < added.size(); ++v) {
    const Columns& by = item.bones.empty() ? place : places.Of(surface.skin[v]);
    added[v] = surface.vertices[v].position;
    Move(added[v], by, by.origin);
  }
}

}  // namespace kestrow
