#include "engine/render/mesh.h"

#include <atomic>
#include <mutex>
#include <set>
#include <utility>

namespace kestrow {
namespace {

struct Gone {
  std::mutex mutex;
  std::vector<std::uint64_t> numbers;
};

/// Never freed: a mesh kept in a static may go after every static of this file has.
Gone& GoneList() {
  static auto* const gone = new Gone;
  return *gone;
}

/// A mesh is watched from the first time that the renderer keeps something for it, while a reference to it is
/// held; so `number` is written before the last reference goes and this reads it.
struct Unshare {
  std::uint64_t number = 0;

  void operator()(const Mesh* mesh) const {
    delete mesh;
    if (number == 0) return;
    Gone& gone = GoneList();
    const std::lock_guard lock(gone.mutex);
    gone.numbers.push_back(number);
  }
};

}  // namespace

SharedMesh Share(Mesh mesh) { return {new Mesh(std::move(mesh)), Unshare{}}; }

std::uint64_t WatchGoing(const SharedMesh& mesh) {
  static std::atomic<std::uint64_t> last{0};
  Unshare* const unshare = std::get_deleter<Unshare>(mesh);
  if (!unshare) return 0;
  if (unshare->number == 0) unshare->number = ++last;
  return unshare->number;
}

std::vector<std::uint64_t> WatchedMeshesGone() {
  Gone& gone = GoneList();
  const std::lock_guard lock(gone.mutex);
  return std::exchange(gone.numbers, {});
}

glm::mat3 NormalMatrix(const Mat4& transform) {
  const Vec3 x = transform[0], y = transform[1], z = transform[2];
  const glm::mat3 cofactors(Cross(y, z), Cross(z, x), Cross(x, y));
  const float size = std::max({Length(cofactors[0]), Length(cofactors[1]), Length(cofactors[2]), 1e-20f});
  return cofactors * ((Mirrors(transform) ? -1 : 1) / size);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  if (&other == this) return Append(Mesh(other), transform);
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 turn = NormalMatrix(transform);
  for (Vertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = Normalized(turn * vertex.normal);
    vertices.push_back(vertex);
  }
  const bool mirrored = Mirrors(transform);
  for (Triangle triangle : other.triangles) {
    if (mirrored) std::swap(triangle.b, triangle.c);
    triangles.push_back({base + triangle.a, base + triangle.b, base + triangle.c, triangle.slot});
  }
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t slot) {
  triangles.push_back({a, b, c, slot});
  triangles.push_back({a, c, d, slot});
}

std::vector<std::uint32_t> Mesh::Slots() const {
  std::set<std::uint32_t> slots;
  for (const Triangle& triangle : triangles) slots.insert(triangle.slot);
  return {slots.begin(), slots.end()};
}

Bounds Mesh::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}

}  // namespace kestrow
