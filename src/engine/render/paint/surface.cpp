#include "engine/render/paint/surface.h"

#include <map>
#include <span>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/frame/frame_diary.h"

namespace kestrow {
namespace {

/// What is kept for each mesh until it goes. Keyed by owner rather than by address, which a later mesh could
/// be given again. A table of thousands is not walked each frame to find the few that have gone: a mesh made
/// by `Share` tells when it has gone, and only the rest are looked at.
template <class Value>
class ByMesh {
 public:
  Value* Find(const SharedMesh& mesh) {
    const auto found = entries_.find(mesh);
    return found == entries_.end() ? nullptr : &found->second;
  }

  Value& Add(const SharedMesh& mesh, Value value) {
    const auto at = entries_.emplace(mesh, std::move(value)).first;
    if (const std::uint64_t number = WatchGoing(mesh))
      watched_.emplace(number, at);
    else
      untold_.push_back(at);
    return at->second;
  }

  std::optional<Value> Take(const SharedMesh& mesh) {
    const auto found = entries_.find(mesh);
    if (found == entries_.end()) return {};
    if (const std::uint64_t number = WatchGoing(mesh))
      watched_.erase(number);
    else
      std::erase(untold_, found);
    std::optional<Value> value(std::move(found->second));
    entries_.erase(found);
    return value;
  }

  /// Frees what was kept for the meshes that `gone` numbers and for any others that have gone.
  void Forget(std::span<const std::uint64_t> gone) {
    for (const std::uint64_t number : gone) {
      const auto found = watched_.find(number);
      if (found == watched_.end()) continue;
      entries_.erase(found->second);
      watched_.erase(found);
    }
    std::erase_if(untold_, [this](const auto at) {
      if (!at->first.expired()) return false;
      entries_.erase(at);
      return true;
    });
  }

 private:
  using Entries = std::map<std::weak_ptr<const Mesh>, Value, std::owner_less<>>;
  Entries entries_;
  std::unordered_map<std::uint64_t, typename Entries::iterator> watched_;
  std::vector<typename Entries::iterator> untold_;
};

auto& Cache() {
  static ByMesh<PreparedMesh> cache;
  return cache;
}

/// What `ShareToDrawOnly` was given, until it is prepared.
auto& HandedOver() {
  static ByMesh<Mesh> meshes;
  return meshes;
}

/// Sized before it is filled, since it is held for as long as the mesh is drawn: grown a vertex at a time,
/// a large one would keep up to as much again in room to spare.
Surface Extract(const Mesh& mesh, std::uint32_t slot) {
  constexpr std::uint32_t kUnused = ~0u;
  std::vector<std::uint32_t> renumbered(mesh.vertices.size(), kUnused);
  std::uint32_t vertexCount = 0;
  std::size_t indexCount = 0;
  for (const Triangle& triangle : mesh.triangles) {
    if (triangle.slot != slot) continue;
    indexCount += 3;
    for (const std::uint32_t index : {triangle.a, triangle.b, triangle.c}) {
      if (renumbered.at(index) == kUnused) renumbered[index] = vertexCount++;
    }
  }
  Surface surface;
  surface.vertices.resize(vertexCount);
  if (!mesh.bindPoses.empty()) surface.skin.resize(vertexCount);
  for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
    if (renumbered[index] == kUnused) continue;
    const Vertex& vertex = mesh.vertices[index];
    surface.vertices[renumbered[index]] = {vertex.position, vertex.normal, vertex.uv, ToPixel(vertex.color)};
    surface.bounds.Add(vertex.position);
    if (!surface.skin.empty()) surface.skin[renumbered[index]] = vertex.skin;
  }
  surface.indices.reserve(indexCount);
  for (const Triangle& triangle : mesh.triangles) {
    if (triangle.slot == slot)
      surface.indices.insert(surface.indices.end(),
                             {renumbered[triangle.a], renumbered[triangle.b], renumbered[triangle.c]});
  }
  return surface;
}

std::vector<PreparedMesh::Bone> MeasureBones(const Mesh& mesh) {
  std::vector<PreparedMesh::Bone> bones;
  for (const Mat4& pose : mesh.bindPoses) bones.push_back({.fromMesh = glm::inverse(pose)});
  if (bones.empty()) return bones;
  for (const Vertex& vertex : mesh.vertices) {
    for (int i = 0; i < (vertex.skin.blend > 0 ? 2 : 1); ++i) {
      PreparedMesh::Bone& bone = bones.at(vertex.skin.bones[i]);
      bone.reach.Add(Vec3(bone.fromMesh * Vec4(vertex.position, 1)));
    }
  }
  return bones;
}

PreparedMesh TakeApart(const Mesh& mesh) {
  PreparedMesh prepared{.bones = MeasureBones(mesh), .bounds = mesh.ComputeBounds()};
  for (const std::uint32_t slot : mesh.Slots()) {
    prepared.pieces.push_back(std::make_unique<PreparedMesh::Piece>(slot, Extract(mesh, slot)));
  }
  return prepared;
}

}  // namespace

std::vector<gl::Attribute> SurfaceLayout() {
  return {{offsetof(SurfaceVertex, position), 3},
          {offsetof(SurfaceVertex, normal), 3},
          {offsetof(SurfaceVertex, uv), 2},
          {offsetof(SurfaceVertex, color), 4, true}};
}

void Surface::Clear() {
  vertices.clear();
  indices.clear();
  skin.clear();
  bounds = {};
}

void Surface::AddQuad(const std::array<SurfaceVertex, 4>& corners) {
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
  for (const SurfaceVertex& corner : corners) {
    vertices.push_back(corner);
    bounds.Add(corner.position);
  }
}

PreparedMesh& Prepare(const SharedMesh& mesh) {
  if (PreparedMesh* const found = Cache().Find(mesh)) return *found;
  // Whatever was handed over goes as this returns.
  const std::optional<Mesh> handedOver = HandedOver().Take(mesh);
  const Mesh& whole = handedOver ? *handedOver : *mesh;
  const DiaryTimer timer([&] { return fmt::format("mesh of {} vertices prepared", whole.vertices.size()); });
  return Cache().Add(mesh, TakeApart(whole));
}

SharedMesh ShareToDrawOnly(Mesh mesh) {
  SharedMesh shared = Share({.bindPoses = mesh.bindPoses});
  HandedOver().Add(shared, std::move(mesh));
  return shared;
}

void ReleaseUnusedMeshes() {
  const std::vector<std::uint64_t> gone = WatchedMeshesGone();
  Cache().Forget(gone);
  HandedOver().Forget(gone);
}

}  // namespace kestrow
