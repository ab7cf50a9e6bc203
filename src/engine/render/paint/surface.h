#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/mesh.h"

namespace kestrow {

struct SurfaceVertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  Pixel color;
};

std::vector<gl::Attribute> SurfaceLayout();

/// Triangles that share a material, in the form that the shaders read.
struct Surface {
  std::vector<SurfaceVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<BoneWeights> skin;  ///< One for each vertex, or none.
  Bounds bounds;

  void Clear();
  /// Corners in clockwise order.
  void AddQuad(const std::array<SurfaceVertex, 4>& corners);
};

/// A mesh taken apart by material slot, with what else is worth working out only once.
struct PreparedMesh {
  struct Piece {
    static constexpr std::size_t kTrianglesARun = 128;
    /// Up to this many vertices, moving them on the processor costs less than a draw call of its own.
    static constexpr std::size_t kJoinableVertices = 700;

    std::uint32_t slot = 0;
    Surface surface;
    gl::Geometry geometry{SurfaceLayout()};
    std::optional<Surface> coarse;  ///< Made when it first casts a shadow.
    /// Boxes in its own space round each `kTrianglesARun` of its triangles in turn, made when it is first
    /// drawn whole from the card: runs that lie out of sight are left out of its draws.
    std::vector<Bounds> runs;
    /// Of a copy seen small, the piece that it was made from, whose shadow it casts.
    Piece* whole = nullptr;
  };
  struct Bone {
    Mat4 fromMesh;
    Bounds reach;  ///< Of the vertices that it moves, in its own space.
  };

  std::vector<std::unique_ptr<Piece>> pieces;
  static constexpr int kSmallSteps = 2;

  std::vector<Bone> bones;
  Bounds bounds;
  /// Copies in fewer triangles for seeing it small, coarser step by step (see `SeenAtShare`); none where a
  /// step would save too little.
  std::array<std::unique_ptr<PreparedMesh>, kSmallSteps> small;
  std::array<bool, kSmallSteps> smallTried{};
};

/// Made at the first call for each mesh, and valid while the mesh lives.
PreparedMesh& Prepare(const SharedMesh& mesh);

/// What `Prepare` gave for the mesh that it was last asked about. A renderer asks for its mesh two or three
/// times a frame, and a chase gathers some 500 renderers, each of which searched the table of every prepared
/// mesh at each asking; it is searched again only when the mesh changes.
class PreparedOf {
 public:
  PreparedMesh& operator()(const SharedMesh& mesh) {
    // The same owner rather than the same address, which a later mesh could be given again.
    if (!prepared_ || mesh_.owner_before(mesh) || mesh.owner_before(mesh_)) {
      prepared_ = &Prepare(mesh);
      mesh_ = mesh;
    }
    return *prepared_;
  }

 private:
  std::weak_ptr<const Mesh> mesh_;
  PreparedMesh* prepared_ = nullptr;
};
/// Shares a mesh that only the renderer will read, such as a merged set. It is kept whole until it is first
/// prepared and then let go, the prepared pieces holding all that drawing it needs, a lost context included;
/// so the mesh shared has no vertices or triangles of its own, only its bind poses.
SharedMesh ShareToDrawOnly(Mesh mesh);
/// Frees what was prepared for meshes that are gone.
void ReleaseUnusedMeshes();

}  // namespace kestrow
