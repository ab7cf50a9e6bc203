#include "engine/render/static_merge.h"

#include <deque>

#include "engine/render/mesh_renderer.h"
#include "engine/render/paint/surface.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// World units. Smaller patches are culled more exactly, and cost more draw calls.
constexpr float kPatchSize = 12;

struct ChunkKey {
  Material material;
  bool castsShadow = false;
  int layer = 0;
  glm::ivec2 patch;
  bool wide = false;  ///< A floor would stretch the bounds of the props that it was merged with.

  bool operator==(const ChunkKey&) const = default;
};

struct Chunk {
  ChunkKey key;
  Mesh mesh;
};

bool CanMerge(const MeshRenderer& renderer) {
  // A set merged before holds none of its triangles where they could be merged again.
  if (!renderer.IsEnabled() || !renderer.mesh || renderer.mesh->triangles.empty() ||
      !renderer.bones.empty() || renderer.outline.shown)
    return false;
  for (std::size_t slot = 0; slot <= renderer.materials.size(); ++slot) {
    if (renderer.FinalMaterial(slot).SeeThrough()) return false;
  }
  return true;
}

bool IsKeptApart(const Node& node, const Node& root) {
  if (&node == &root) return false;
  return node.Get<Unmerged>() || (node.Parent() && IsKeptApart(*node.Parent(), root));
}

Mat4 MatrixWithin(const Node& node, const Node& root) {
  if (&node == &root) return Mat4(1);
  const Mat4 local = Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  return node.Parent() ? MatrixWithin(*node.Parent(), root) * local : local;
}

/// The triangles of one slot, with only the vertices that they use and a colour worked into those: a model
/// of many slots would otherwise bring all of its vertices along with each.
Mesh Tinted(const Mesh& mesh, std::uint32_t slot, Color tint) {
  constexpr std::uint32_t kNotTaken = ~0u;
  Mesh part;
  std::vector<std::uint32_t> taken(mesh.vertices.size(), kNotTaken);
  const auto take = [&](std::uint32_t index) {
    if (taken[index] == kNotTaken) {
      taken[index] = static_cast<std::uint32_t>(part.vertices.size());
      part.vertices.push_back(mesh.vertices[index]);
      part.vertices.back().color = part.vertices.back().color * tint;
    }
    return taken[index];
  };
  for (const Triangle& triangle : mesh.triangles) {
    if (triangle.slot == slot)
      part.triangles.push_back({take(triangle.a), take(triangle.b), take(triangle.c)});
  }
  return part;
}

Mesh& MeshFor(const ChunkKey& key, std::deque<Chunk>& chunks) {
  const auto found = std::ranges::find(chunks, key, &Chunk::key);
  return found != chunks.end() ? found->mesh : chunks.emplace_back(key).mesh;
}

void Absorb(const MeshRenderer& renderer, const Node& root, std::deque<Chunk>& chunks) {
  const Mesh& mesh = *renderer.mesh;
  const Mat4 place = MatrixWithin(renderer.GetNode(), root);
  const Bounds bounds = mesh.ComputeBounds().Transformed(place);
  ChunkKey key{.castsShadow = renderer.castsShadow,
               .layer = renderer.GetNode().layer,
               .patch = glm::round(Vec2(bounds.Center().x, bounds.Center().z) / kPatchSize),
               .wide = std::max(bounds.Size().x, bounds.Size().z) > kPatchSize};
  for (const std::uint32_t slot : mesh.Slots()) {
    key.material = renderer.FinalMaterial(slot);
    const Color tint = std::exchange(key.material.color, kWhite);
    MeshFor(key, chunks).Append(Tinted(mesh, slot, tint), place);
  }
}

}  // namespace

void MergeStatic(Node& root) {
  std::deque<Chunk> chunks;
  for (MeshRenderer* renderer : root.FindAll<MeshRenderer>()) {
    if (!CanMerge(*renderer) || IsKeptApart(renderer->GetNode(), root)) continue;
    Absorb(*renderer, root, chunks);
    renderer->RemoveNow();
  }
  for (Chunk& chunk : chunks) {
    Node& node = root.AddChild("Merged");
    node.layer = chunk.key.layer;
    node.Add<MeshRenderer>(ShareToDrawOnly(std::move(chunk.mesh)), chunk.key.material).castsShadow =
        chunk.key.castsShadow;
  }
}

}  // namespace kestrow
