#pragma once

#include <functional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/paint/surface.h"

namespace kestrow {

/// A rim of flat colour round a shape, of the same width on screen at any distance.
struct Silhouette {
  bool shown = false;
  Color color = kWhite;
  float width = 8;  ///< Virtual-screen units.
};

/// Shows a mesh at its node: `node.Add<MeshRenderer>(mesh)`.
class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(SharedMesh mesh = {}, Material material = {})
      : mesh(std::move(mesh)), materials{std::move(material)} {}

  SharedMesh mesh;
  /// By slot; a slot past the end has the plain material.
  std::vector<Material> materials;
  /// For a skinned mesh, a node for each of its bind poses. A missing one leaves its vertices as modelled.
  std::vector<Handle<Node>> bones;
  bool castsShadow = true;
  /// While its box spans a small share of the picture, it is drawn from a copy in fewer triangles that looks
  /// the same there (see `SeenAtShare`): off for a mesh that is made again every few frames.
  bool copiesSeenSmall = true;
  Silhouette outline;

  /// The material of a slot, added if need be: `renderer.Slot(1).color = kRed`.
  Material& Slot(std::size_t slot);
  /// What a slot is painted with, overrides included.
  Material FinalMaterial(std::size_t slot) const;
  /// As it now stands; a little generous when it is turned or skinned.
  Bounds WorldBounds();
  /// A copy of the mesh for a model seen small: the same model in fewer triangles, with the same slots and,
  /// if skinned, the same bind poses, made the first time that it is needed.
  struct CoarseCopy {
    float below = 0;  ///< Drawn while the model's box spans less than this share of the picture's height.
    std::function<SharedMesh()> make;
  };
  /// Draws the coarsest of `copies` whose share the model's box is under in place of `mesh`, where the two
  /// look alike; the coarser a copy, the smaller its share. In place of any copies given before.
  void DrawCoarseBelow(std::vector<CoarseCopy> copies);
  /// Draws `far` in place of `mesh` wherever a metre at the nearest point of the model's box spans less
  /// than `share` of the picture's height: a copy of a rigid model modelled to look the same from that far
  /// off in fewer triangles, with the same slots. A copy without triangles leaves the model out there.
  /// Merging keeps it, for the merged pieces as a whole.
  void DrawFarBelow(float share, SharedMesh far);
  float FarBelow() const { return farBelow_; }
  const SharedMesh& FarCopy() const { return far_; }

  void AddTo(WorldList& list, const View& view) override;

 private:
  bool IsSkinned() const { return !bones.empty() && !mesh->bindPoses.empty(); }
  /// Works out `boneMatrices_` and gives the bounds of the posed mesh.
  Bounds PoseBones(const PreparedMesh& prepared);
  /// `mesh`, or the coarse one where that would look the same: `share` is how much of the picture's height
  /// the model's box spans.
  const SharedMesh& MeshSeenFrom(float share);

  PreparedOf prepared_, preparedFar_, preparedShown_;
  std::vector<Mat4> boneMatrices_;
  float farBelow_ = 0;
  SharedMesh far_;
  std::vector<CoarseCopy> coarse_;  ///< The coarsest first.
  std::vector<SharedMesh> madeCoarse_;
};

}  // namespace kestrow
