#include "engine/render/mesh_renderer.h"

#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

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
  return Overridden(slot < materials.size() ? materials[slot] : Material{});
}

Bounds MeshRenderer::WorldBounds() {
  if (!mesh) return {};
  const PreparedMesh& prepared = Prepare(mesh);
  return IsSkinned() ? PoseBones(prepared) : prepared.bounds.Transformed(GetNode().WorldMatrix());
}

Bounds MeshRenderer::PoseBones(const PreparedMesh& prepared) {
  Bounds bounds;
  boneMatrices_.resize(prepared.bones.size());
  for (std::size_t i = 0; i < prepared.bones.size(); ++i) {
    const PreparedMesh::Bone& bone = prepared.bones[i];
    if (bone.reach.Empty()) continue;
    const Node* node = i < bones.size() ? bones[i].Get() : nullptr;
    const Mat4 toWorld = node ? node->WorldMatrix() : GetNode().WorldMatrix() * mesh->bindPoses[i];
    boneMatrices_[i] = toWorld * bone.fromMesh;
    bounds.Add(bone.reach.Transformed(toWorld));
  }
  return bounds;
}

void MeshRenderer::DrawCoarseBelow(float below, std::function<SharedMesh()> make) {
  coarseBelow_ = below;
  makeCoarse_ = std::move(make);
  coarse_.reset();
}

const SharedMesh& MeshRenderer::MeshSeenFrom(const View& view, const Bounds& bounds) {
  if (!makeCoarse_ || bounds.Empty()) return mesh;
  const float spread = view.orthographic ? 1 : std::max(view.DepthOf(bounds.Center()), view.nearDepth);
  if (Length(bounds.Size()) >= coarseBelow_ * 2 * view.halfSize.y * spread) return mesh;
  if (!coarse_) coarse_ = makeCoarse_();
  return coarse_ ? coarse_ : mesh;
}

void MeshRenderer::AddTo(WorldList& list, const View& view) {
  if (!mesh) return;
  WorldItem item{.toWorld = GetNode().WorldMatrix(), .bounds = WorldBounds(), .castsShadow = castsShadow};
  if (IsSkinned()) item.bones = boneMatrices_;
  for (const auto& piece : Prepare(MeshSeenFrom(view, item.bounds)).pieces) {
    item.surface = &piece->surface;
    item.piece = piece.get();
    item.material = FinalMaterial(piece->slot);
    if (item.material.color.a <= 0) continue;
    item.fading = color.a < 1 && item.material.blend == Blend::Solid && item.material.shading == Shading::Lit;
    list.items.push_back(item);
    if (outline.shown && outline.width > 0 && !item.material.SeeThrough())
      list.items.push_back(OutlineOf(item, outline));
  }
}

}  // namespace kestrow
