/*
 * Picks the mesh to draw by how large the model appears, poses its bones and lists an item for
 * each piece that shows, with another for an outline. `AddTo` asks for the box first, because for
 * a skinned mesh that also fills the bone matrices. The far mesh takes precedence over the coarse
 * copies, and the full mesh serves where neither applies.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/paint/small_copy.h"
#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// How much of the picture's height the diagonal of a box spans; nothing for an empty one.
float ShareOfPicture(const View& view, const Bounds& bounds) {
  // Infinity is below no limit, so a mesh with an empty box is never swapped for a coarse copy.
  if (bounds.Empty()) return std::numeric_limits<float>::infinity();
  // With a half height of 0.5, a diagonal of 2 at depth 10 spans 2 / (2 * 0.5 * 10) = 0.2. The
  // near depth keeps a centre behind the eye from turning the share negative.
  const float spread = view.orthographic ? 1 : std::max(view.DepthOf(bounds.Center()), view.nearDepth);
  return Length(bounds.Size()) / (2 * view.halfSize.y * spread);
}

/// How much of the picture's height a metre spans at the point of a box nearest to the eye.
float MetreShare(const View& view, const Bounds& bounds) {
  if (view.orthographic) return 1 / (2 * view.halfSize.y);
  const Vec3 forward = view.Forward();
  // The box's half size along the view is taken off its centre's depth: 4 deep and centred at 10,
  // it begins at 8.
  const float nearest = view.DepthOf(bounds.Center()) - Dot(bounds.Size() * 0.5f, glm::abs(forward));
  return 1 / (2 * view.halfSize.y * std::max(nearest, view.nearDepth));
}

WorldItem OutlineOf(WorldItem item, const Silhouette& outline) {
  item.material = {.shading = Shading::Unlit, .glow = outline.color};
  item.outlineWidth = outline.width;
  item.castsShadow = false;
  return item;
}

}  // namespace

Material& MeshRenderer::Slot(std::size_t slot) {
  if (slot >= materials.size()) materials.resize(slot + 1);
  return materials[slot];
}

Material MeshRenderer::FinalMaterial(std::size_t slot) const {
  // A slot past the list gets a default material, without growing the list as `Slot` does.
  return Overridden(slot < materials.size() ? materials[slot] : Material{});
}

Bounds MeshRenderer::WorldBounds() {
  if (!mesh) return {};
  const PreparedMesh& prepared = prepared_(mesh);
  return IsSkinned() ? PoseBones(prepared) : prepared.bounds.Transformed(GetNode().WorldMatrix());
}

Bounds MeshRenderer::PoseBones(const PreparedMesh& prepared) {
  Bounds bounds;
  boneMatrices_.resize(prepared.bones.size());
  for (std::size_t i = 0; i < prepared.bones.size(); ++i) {
    const PreparedMesh::Bone& bone = prepared.bones[i];
    if (bone.reach.Empty()) continue;
    const Node* node = i < bones.size() ? bones[i].Get() : nullptr;
    // A bone without a node stays where it was modelled, moving with the renderer's own node.
    // `prepared` must come from `mesh`, as one index serves both.
    const Mat4 toWorld = node ? node->WorldMatrix() : GetNode().WorldMatrix() * mesh->bindPoses[i];
    boneMatrices_[i] = toWorld * bone.fromMesh;
    bounds.Add(bone.reach.Transformed(toWorld));
  }
  return bounds;
}

void MeshRenderer::DrawCoarseBelow(std::vector<CoarseCopy> copies) {
  std::erase_if(copies, [](const CoarseCopy& copy) { return copy.below <= 0 || !copy.make; });
  // `MeshSeenFrom` takes the first match, so limits must rise: with 0.1 and 0.3, a share of 0.05
  // takes the first copy, 0.2 the second and 0.5 the full mesh.
  std::ranges::sort(copies, {}, &CoarseCopy::below);
  coarse_ = std::move(copies);
  madeCoarse_.assign(coarse_.size(), {});
}

void MeshRenderer::DrawFarBelow(float share, SharedMesh far) {
  farBelow_ = far ? share : 0;
  far_ = std::move(far);
}

const SharedMesh& MeshRenderer::MeshSeenFrom(float share) {
  const auto copy =
      std::ranges::find_if(coarse_, [share](const CoarseCopy& copy) { return share < copy.below; });
  if (copy == coarse_.end()) return mesh;
  SharedMesh& made = madeCoarse_[copy - coarse_.begin()];
  // Made when first needed, then kept. If nothing comes of it, the full mesh is drawn and the next
  // call tries again.
  if (!made) made = copy->make();
  return made ? made : mesh;
}

void MeshRenderer::AddTo(WorldList& list, const View& view) {
  if (!mesh) return;
  WorldItem item{.toWorld = GetNode().WorldMatrix(), .bounds = WorldBounds(), .castsShadow = castsShadow};
  if (IsSkinned()) item.bones = boneMatrices_;
  // Chosen by the model's own box whichever is drawn, so that the choice cannot swing from one frame to the
  // next where the copy's box is smaller.
  const bool far = far_ && !IsSkinned() && MetreShare(view, item.bounds) < farBelow_;
  if (far) {
    item.bounds = preparedFar_(far_).bounds.Transformed(item.toWorld);
    if (item.bounds.Empty()) return;
  }
  const float share = ShareOfPicture(view, item.bounds);
  PreparedMesh& prepared = preparedShown_(far ? far_ : MeshSeenFrom(share));
  for (const auto& piece : (copiesSeenSmall ? SeenAtShare(prepared, share) : prepared).pieces) {
    item.surface = &piece->surface;
    item.piece = piece.get();
    item.material = FinalMaterial(piece->slot);
    // This skips the piece's outline too.
    if (item.material.color.a <= 0) continue;
    item.fading = color.a < 1 && item.material.blend == Blend::Solid && item.material.shading == Shading::Lit;
    list.items.push_back(item);
    if (outline.shown && outline.width > 0 && !item.material.SeeThrough())
      list.items.push_back(OutlineOf(item, outline));
  }
}

}  // namespace kestrow
