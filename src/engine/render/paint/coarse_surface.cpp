#include "engine/render/paint/coarse_surface.h"

#include <unordered_map>

namespace kestrow {
namespace {

/// About three texels of a typical shadow map. Larger cells would shade the true surface beneath them.
constexpr float kLargestCell = 0.08f;
/// A small mesh may be shown enlarged.
constexpr float kFewestCellsAcross = 16;

/// Vertices of different bones stay apart, or a hand would be tied to the hip that it rests on.
std::uint64_t CellKey(Vec3 cells, int bone) {
  const glm::u64vec3 at(glm::clamp(cells, 0.0f, 65535.0f));
  return at.x | at.y << 16 | at.z << 32 | static_cast<std::uint64_t>(bone) << 48;
}

/// Gives `coarse` one vertex for each cell of a grid, and returns the one that stands for each of ours.
std::vector<std::uint32_t> Cluster(const Surface& surface, Surface& coarse) {
  const float cell = Clamp(Length(surface.bounds.Size()) / kFewestCellsAcross, 1e-4f, kLargestCell);
  const bool isSkinned = !surface.skin.empty();
  std::unordered_map<std::uint64_t, std::uint32_t> cells;
  std::vector<std::uint32_t> standIns, members;
  for (std::size_t i = 0; i < surface.vertices.size(); ++i) {
    const Vec3 position = surface.vertices[i].position;
    const auto key =
        CellKey((position - surface.bounds.min) / cell, isSkinned ? surface.skin[i].bones[0] : 0);
    const auto [entry, isNew] = cells.try_emplace(key, coarse.vertices.size());
    if (isNew) {
      coarse.vertices.emplace_back();
      members.push_back(0);
      if (isSkinned) coarse.skin.push_back(surface.skin[i]);
    }
    Vec3& mean = coarse.vertices[entry->second].position;
    mean += (position - mean) / static_cast<float>(++members[entry->second]);
    standIns.push_back(entry->second);
  }
  return standIns;
}

}  // namespace

Surface Coarsened(const Surface& surface) {
  Surface coarse{.bounds = surface.bounds};
  const std::vector<std::uint32_t> standIns = Cluster(surface, coarse);
  for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
    const auto a = standIns[surface.indices[i]], b = standIns[surface.indices[i + 1]],
               c = standIns[surface.indices[i + 2]];
    if (a != b && b != c && c != a) coarse.indices.insert(coarse.indices.end(), {a, b, c});
  }
  // It is kept for as long as its mesh casts shadows, so without the room that growing it left.
  coarse.vertices.shrink_to_fit();
  coarse.indices.shrink_to_fit();
  coarse.skin.shrink_to_fit();
  return coarse;
}

}  // namespace kestrow
