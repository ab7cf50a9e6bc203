#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bounds.h"

namespace kestrow {

struct Mesh;

/// A run of a mesh's triangles that all face one way along an axis of the mesh's space, or the rest of them,
/// which face every other way.
struct FacingRun {
  std::uint32_t first = 0, count = 0;  ///< Of triangles.
  Vec3 towards{0};                     ///< The axis that they face, or none.
  Bounds bounds;                       ///< Of their corners.
};

/// Of triangles, end to end.
struct TriangleRange {
  std::uint32_t first = 0, count = 0;
};

/// Orders the mesh's triangles by the way they face, keeping their order within each run, and returns the
/// runs, which follow one another and cover every triangle. A set of boxes and flat faces falls mostly into
/// the six axes, and an eye then sees into at most three of those runs.
std::vector<FacingRun> OrderByFacing(Mesh& mesh);

/// The triangles of `runs` (which lie end to end) from the first to the last run that may face an eye at
/// `eye`, in the mesh's space: a point, or with `w` 0 the direction towards the eye of an orthographic view.
/// A run is counted out only where every one of its triangles plainly faces away, so that the card's own
/// culling would have thrown each of them away. One range, since a draw call costs software GL more than
/// the few triangles that a second one would leave out.
TriangleRange RangeFacing(std::span<const FacingRun> runs, Vec4 eye);

}  // namespace kestrow
