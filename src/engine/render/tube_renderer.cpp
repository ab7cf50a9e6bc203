/*
 * Builds a tube mesh anew on each AddTo call: Path gathers the centre points, a ring of vertices
 * is swept along them, and neighbouring rings are joined by triangles. The list gets a pointer to
 * surface_, so this renderer must outlive its use, and the next AddTo overwrites the mesh.
 */
#include "engine/render/tube_renderer.h"

#include <numbers>

#include "engine/render/paint/world_list.h"
#include "engine/scene/node.h"

namespace kestrow {

std::vector<Vec3> TubeRenderer::Path() const {
  std::vector<Vec3> path;
  for (const Node* child : GetNode().Children()) {
    // A point that coincides with the last one kept would leave an end of the path without a
    // direction to normalize.
    if (child->IsActive() && (path.empty() || Distance(path.back(), child->Position()) > 1e-4f))
      path.push_back(child->Position());
  }
  if (end && (path.empty() || Distance(path.back(), end->Position()) > 1e-4f))
    path.push_back(end->Position());
  return path;
}

// Each ring turns from the one before by the least that keeps it square to the path, so the tube never
// twists.
void TubeRenderer::AddTo(WorldList& list, const View& /*view*/) {
  const std::vector<Vec3> path = Path();
  surface_.Clear();
  if (path.size() < 2 || sides < 3) return;
  const auto along = [&](std::size_t i) {
    return Normalized(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
  };
  Vec3 tangent = along(0);
  // Within about 26 degrees of vertical, the cross product with kUp shrinks towards zero, so
  // kRight takes over.
  Vec3 side = Normalized(Cross(tangent, std::abs(tangent.y) < 0.9f ? kUp : kRight));
  float travelled = 0;
  // The extra vertex repeats the first one's place with texture coordinate 1 instead of 0: 8 sides
  // take 9 vertices.
  const std::uint32_t ring = static_cast<std::uint32_t>(sides) + 1;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 next = along(i);
    side = Normalized(side - next * Dot(side, next));
    if (side == Vec3(0)) side = Normalized(Cross(next, kUp));
    tangent = next;
    const Vec3 other = Cross(tangent, side);
    if (i > 0) travelled += Distance(path[i - 1], path[i]);
    for (std::uint32_t k = 0; k < ring; ++k) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
      const Vec3 normal = side * std::cos(angle) + other * std::sin(angle);
      surface_.vertices.push_back({path[i] + normal * radius,
                                   normal,
                                   {travelled, static_cast<float>(k) / static_cast<float>(sides)},
                                   ToPixel(kWhite)});
      surface_.bounds.Add(surface_.vertices.back().position);
    }
    if (i == 0) continue;
    // With 8 sides and i = 2, from is 9 and to is 18; k = 0 gives triangles 9, 19, 18 and 9, 10,
    // 19.
    const std::uint32_t from = (static_cast<std::uint32_t>(i) - 1) * ring, to = from + ring;
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(sides); ++k) {
      for (const std::uint32_t corner : {from + k, to + k + 1, to + k, from + k, from + k + 1, to + k + 1})
        surface_.indices.push_back(corner);
    }
  }
  if (surface_.indices.empty()) return;
  list.items.push_back({.surface = &surface_,
                        .bounds = surface_.bounds,
                        .material = Overridden(material),
                        .castsShadow = castsShadow});
}

}  // namespace kestrow
