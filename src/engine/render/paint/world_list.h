#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/paint/surface.h"
#include "engine/render/view.h"

namespace kestrow {

/// One surface in one place.
struct WorldItem {
  const Surface* surface = nullptr;
  PreparedMesh::Piece* piece = nullptr;  ///< Its owner, if the surface never changes.
  Mat4 toWorld;
  std::span<const Mat4> bones;  ///< From the mesh to the world by each bone; these replace `toWorld`.
  Bounds bounds;                ///< In the world.
  Material material;
  bool castsShadow = false;
  bool fading = false;     ///< A solid thing on its way out, whose inner parts must stay hidden.
  float outlineWidth = 0;  ///< Above 0 this is the surface's outline, that many virtual-screen units wide.
};

/// Everything that one picture may show. It borrows the surfaces and bones of whoever adds to it.
struct WorldList {
  std::vector<WorldItem> items;
  /// Of what was left out as wholly too near or too far to be seen, which still counts in the world's extent.
  Bounds unseen;

  /// Adds a surface made for this picture, already in world space.
  void Add(const Surface& surface, Material material) {
    if (!surface.indices.empty()) {
      items.push_back({.surface = &surface, .bounds = surface.bounds, .material = std::move(material)});
    }
  }

  Bounds TotalBounds() const {
    Bounds total = unseen;
    for (const WorldItem& item : items) total.Add(item.bounds);
    return total;
  }
};

/// Appends the item to `out` in world space, with its bones and its material's colour worked in. Given a
/// view, it leaves out the triangles that plainly turn their backs on that view's eye, and the vertices that
/// only they use, keeping the order of the rest; it gives how many triangles it left out.
std::size_t Bake(const WorldItem& item, Surface& out, const View* facing = nullptr);
/// Appends only where the item's corners lie in the world, and its triangles: all that a depth needs.
void BakeCorners(const WorldItem& item, std::vector<Vec3>& corners, std::vector<std::uint32_t>& indices);

}  // namespace kestrow
