#include "engine/render/paint/surface.h"

#include <map>

#include <fmt/core.h>

#include "engine/frame/frame_diary.h"

namespace kestrow {
namespace {

// Keyed by owner rather than by address, which a later mesh could be given again.
auto& Cache() {
  static std::map<std::weak_ptr<const Mesh>, PreparedMesh, std::owner_less<>> cache;
  return cache;
}

Surface Extract(const Mesh& mesh, std::uint32_t slot) {
  constexpr std::uint32_t kUnused = ~0u;
  Surface surface;
  std::vector<std::uint32_t> renumbered(mesh.vertices.size(), kUnused);
  for (const Triangle& triangle : mesh.triangles) {
    if (triangle.slot != slot) continue;
    for (const std::uint32_t index : {triangle.a, triangle.b, triangle.c}) {
      if (renumbered.at(index) == kUnused) {
        const Vertex& vertex = mesh.vertices[index];
        renumbered[index] = surface.vertices.size();
        surface.vertices.push_back({vertex.position, vertex.normal, vertex.uv, ToPixel(vertex.color)});
        surface.bounds.Add(vertex.position);
        if (!mesh.bindPoses.empty()) surface.skin.push_back(vertex.skin);
      }
      surface.indices.push_back(renumbered[index]);
    }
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
  const auto found = Cache().find(mesh);
  if (found != Cache().end()) return found->second;
  const DiaryTimer timer([&] { return fmt::format("mesh of {} vertices prepared", mesh->vertices.size()); });
  return found != Cache().end() ? found->second : Cache().emplace(mesh, TakeApart(*mesh)).first->second;
}

void ReleaseUnusedMeshes() {
  std::erase_if(Cache(), [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace kestrow
