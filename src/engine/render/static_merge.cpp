#include "engine/render/static_merge.h"

#include <deque>
#include <optional>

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
  /// What it shows from far off, once any of its pieces has a far copy: those copies, and the other pieces
  /// as they are.
  std::optional<Mesh> far;
  float farBelow = 0;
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

Chunk& ChunkFor(const ChunkKey& key, std::deque<Chunk>& chunks) {
  const auto found = std::ranges::find(chunks, key, &Chunk::key);
  return found != chunks.end() ? *found : chunks.emplace_back(key);
}

/// A renderer's place within the root, and its chunks' key but for the material.
struct Placed {
  MeshRenderer* renderer;
  Mat4 place;
  ChunkKey key;
};

Placed Place(MeshRenderer& renderer, const Node& root) {
  const Mat4 place = MatrixWithin(renderer.GetNode(), root);
  const Bounds bounds = renderer.mesh->ComputeBounds().Transformed(place);
  return {&renderer, place,
          ChunkKey{.castsShadow = renderer.castsShadow,
                   .layer = renderer.GetNode().layer,
                   .patch = glm::round(Vec2(bounds.Center().x, bounds.Center().z) / kPatchSize),
                   .wide = std::max(bounds.Size().x, bounds.Size().z) > kPatchSize}};
}

/// Calls `take` with the key of each slot of `mesh` and the tint that its triangles take.
template <class Take>
void EachSlot(const Placed& placed, const Mesh& mesh, Take&& take) {
  ChunkKey key = placed.key;
  for (const std::uint32_t slot : mesh.Slots()) {
    key.material = placed.renderer->FinalMaterial(slot);
    const Color tint = std::exchange(key.material.color, kWhite);
    take(key, slot, tint);
  }
}

/// Opens the far meshes of the chunks that some piece's far copy falls into, before anything is absorbed,
/// so that they hold every other piece of those chunks in the same order as the near ones.
void OpenFarChunks(const Placed& placed, std::deque<Chunk>& chunks) {
  const MeshRenderer& renderer = *placed.renderer;
  if (!renderer.FarCopy()) return;
  for (const Mesh* mesh : {renderer.mesh.get(), renderer.FarCopy().get()}) {
    EachSlot(placed, *mesh, [&](const ChunkKey& key, std::uint32_t, Color) {
      Chunk& chunk = ChunkFor(key, chunks);
      if (!chunk.far) chunk.far.emplace();
      chunk.farBelow =
          chunk.farBelow > 0 ? std::min(chunk.farBelow, renderer.FarBelow()) : renderer.FarBelow();
    });
  }
}

void Absorb(const Placed& placed, std::deque<Chunk>& chunks) {
  const MeshRenderer& renderer = *placed.renderer;
  const bool hasFar = renderer.FarCopy() != nullptr;
  EachSlot(placed, *renderer.mesh, [&](const ChunkKey& key, std::uint32_t slot, Color tint) {
    Chunk& chunk = ChunkFor(key, chunks);
    const Mesh part = Tinted(*renderer.mesh, slot, tint);
    chunk.mesh.Append(part, placed.place);
    if (chunk.far && !hasFar) chunk.far->Append(part, placed.place);
  });
  if (!hasFar) return;
  EachSlot(placed, *renderer.FarCopy(), [&](const ChunkKey& key, std::uint32_t slot, Color tint) {
    ChunkFor(key, chunks).far->Append(Tinted(*renderer.FarCopy(), slot, tint), placed.place);
  });
}

}  // namespace

void MergeStatic(Node& root) {
  std::vector<Placed> placed;
  for (MeshRenderer* renderer : root.FindAll<MeshRenderer>()) {
    if (CanMerge(*renderer) && !IsKeptApart(renderer->GetNode(), root))
      placed.push_back(Place(*renderer, root));
  }
  std::deque<Chunk> chunks;
  for (const Placed& each : placed) OpenFarChunks(each, chunks);
  for (const Placed& each : placed) {
    Absorb(each, chunks);
    each.renderer->RemoveNow();
  }
  for (Chunk& chunk : chunks) {
    Node& node = root.AddChild("Merged");
    node.layer = chunk.key.layer;
    auto& merged = node.Add<MeshRenderer>(ShareToDrawOnly(std::move(chunk.mesh)), chunk.key.material);
    merged.castsShadow = chunk.key.castsShadow;
    if (chunk.far) merged.DrawFarBelow(chunk.farBelow, ShareToDrawOnly(std::move(*chunk.far)));
  }
}

}  // namespace kestrow
