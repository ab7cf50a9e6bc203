#include "engine/render/paint/small_copy.h"

#include <unordered_map>
#include <unordered_set>

#include <fmt/core.h>

#include "engine/frame/frame_diary.h"

namespace kestrow {
namespace {

/// A copy moves each vertex by up to a cell, so a cell may span this share of the picture's height: three
/// pixels of a phone held upright at 540 x 960.
constexpr float kLargestCellShare = 1.0f / 320;
/// In fewer triangles than this, a model costs less to draw than its share of a joined batch's own work.
constexpr std::size_t kFewestWorthCopying = 200;
/// A copy that keeps more of the triangles than this is not worth the memory that it takes.
constexpr float kWorthKeeping = 0.8f;

/// No finer: lit vertex by vertex, a model seen larger than a tenth of the picture shows where its copy has
/// fewer vertices across a face, however little they moved (a flat board's sheen runs otherwise).
constexpr std::array<int, PreparedMesh::kSmallSteps> kCellsAcross{32, 16};

struct KeyHash {
  std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& key) const {
    return std::hash<std::uint64_t>()(key.first * 0x9e3779b97f4a7c15ull ^ key.second);
  }
};

/// The bones that move a vertex and, roughly, how they share it: vertices that bend differently must not
/// become one.
std::uint32_t BonesKey(const Surface& surface, std::size_t vertex) {
  if (surface.skin.empty()) return 0;
  const BoneWeights& skin = surface.skin[vertex];
  constexpr int kBlendSteps = 8;
  const int blend = static_cast<int>(std::lround(skin.blend * kBlendSteps));
  return 1u << 24 | skin.bones[0] | (blend > 0 ? skin.bones[1] << 8 | blend << 16 : 0);
}

/// Normals a cell's vertices may share: about a quarter of a right angle of the sphere each, by an octahedron
/// laid flat, so that the faces of a box stay as sharp as they were.
std::uint32_t FacingKey(Vec3 normal) {
  constexpr float kSteps = 8;
  const Vec3 n = normal / std::max(std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z), 1e-6f);
  Vec2 flat(n.x, n.z);
  if (n.y < 0)
    flat = (1.0f - glm::abs(Vec2(flat.y, flat.x))) * Vec2(flat.x < 0 ? -1 : 1, flat.y < 0 ? -1 : 1);
  const glm::ivec2 at = glm::clamp(glm::ivec2(glm::floor((flat + 1.0f) / 2.0f * kSteps)), 0, 7);
  return static_cast<std::uint32_t>(at.x | at.y << 3 | (n.y < 0) << 6);
}

std::uint64_t PixelKey(Pixel color) {
  return color.r | color.g << 8 | color.b << 16 | static_cast<std::uint64_t>(color.a) << 24;
}

std::uint64_t UvKey(Vec2 uv) {
  const glm::u64vec2 at(glm::clamp(uv * 256.0f + 32768.0f, 0.0f, 65535.0f));
  return at.x | at.y << 16;
}

/// Where each cell's vertices meet, for the whole mesh at once, so that the pieces' seams stay closed.
class Cells {
 public:
  Cells(const PreparedMesh& mesh, int cellsAcross)
      : min_(mesh.bounds.min), size_(std::max(Length(mesh.bounds.Size()) / cellsAcross, 1e-5f)) {
    for (const auto& piece : mesh.pieces) {
      std::vector<std::uint32_t>& of = places_.emplace_back();
      const Surface& surface = piece->surface;
      for (std::size_t v = 0; v < surface.vertices.size(); ++v) {
        const Vec3 position = surface.vertices[v].position;
        const auto [entry, isNew] = index_.try_emplace(KeyOf(position, BonesKey(surface, v)), sums_.size());
        if (isNew) sums_.emplace_back(0, 0);
        sums_[entry->second].first += position;
        ++sums_[entry->second].second;
        of.push_back(entry->second);
      }
    }
  }

  /// Of the `v`th vertex of the `p`th piece.
  std::uint32_t PlaceOf(std::size_t p, std::size_t v) const { return places_[p][v]; }
  Vec3 Middle(std::uint32_t place) const {
    return sums_[place].first / static_cast<float>(sums_[place].second);
  }

 private:
  std::pair<std::uint64_t, std::uint64_t> KeyOf(Vec3 position, std::uint32_t bones) const {
    const glm::u64vec3 at(glm::clamp((position - min_) / size_, 0.0f, 65535.0f));
    return {at.x | at.y << 16 | at.z << 32, bones};
  }

  Vec3 min_;
  float size_;
  std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, std::uint32_t, KeyHash> index_;
  std::vector<std::pair<Vec3, int>> sums_;
  std::vector<std::vector<std::uint32_t>> places_;
};

Surface Gathered(const Surface& surface, const Cells& cells, std::size_t p) {
  Surface out{.bounds = surface.bounds};
  std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, std::uint32_t, KeyHash> index;
  std::vector<std::uint32_t> standIns, placeOf;
  std::vector<int> members;
  for (std::size_t v = 0; v < surface.vertices.size(); ++v) {
    const SurfaceVertex& vertex = surface.vertices[v];
    const std::uint32_t place = cells.PlaceOf(p, v);
    const std::pair key{static_cast<std::uint64_t>(place) << 32 | FacingKey(vertex.normal),
                        PixelKey(vertex.color) | UvKey(vertex.uv) << 32};
    const auto [entry, isNew] = index.try_emplace(key, out.vertices.size());
    if (isNew) {
      out.vertices.push_back({cells.Middle(place), Vec3(0), Vec2(0), vertex.color});
      placeOf.push_back(place);
      members.push_back(0);
      if (!surface.skin.empty()) out.skin.push_back(surface.skin[v]);
    }
    SurfaceVertex& made = out.vertices[entry->second];
    made.normal += vertex.normal;
    made.uv += (vertex.uv - made.uv) / static_cast<float>(++members[entry->second]);
    standIns.push_back(entry->second);
  }
  for (SurfaceVertex& vertex : out.vertices) vertex.normal = Normalized(vertex.normal);

  // Two triangles that become the same one would be drawn twice over each other.
  std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, KeyHash> kept;
  for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
    std::array<std::uint32_t, 3> corner{standIns[surface.indices[i]], standIns[surface.indices[i + 1]],
                                        standIns[surface.indices[i + 2]]};
    if (placeOf[corner[0]] == placeOf[corner[1]] || placeOf[corner[1]] == placeOf[corner[2]] ||
        placeOf[corner[2]] == placeOf[corner[0]])
      continue;
    // The same triangle, whichever corner it is begun from.
    std::ranges::rotate(corner, std::ranges::min_element(corner));
    if (!kept.insert({static_cast<std::uint64_t>(corner[0]) << 32 | corner[1], corner[2]}).second) continue;
    out.indices.insert(out.indices.end(), corner.begin(), corner.end());
  }
  return out;
}

std::size_t TrianglesOf(const PreparedMesh& mesh) {
  std::size_t triangles = 0;
  for (const auto& piece : mesh.pieces) triangles += piece->surface.indices.size() / 3;
  return triangles;
}

/// Large rigid pieces are drawn from the graphics card whole, where a copy would cost another upload.
bool IsJoined(const PreparedMesh& mesh) {
  return !mesh.bones.empty() || std::ranges::all_of(mesh.pieces, [](const auto& piece) {
    return piece->surface.vertices.size() <= PreparedMesh::Piece::kJoinableVertices;
  });
}

}  // namespace

PreparedMesh SmallCopy(PreparedMesh& mesh, int cellsAcross) {
  const Cells cells(mesh, cellsAcross);
  PreparedMesh copy{.bones = mesh.bones, .bounds = mesh.bounds};
  for (std::size_t p = 0; p < mesh.pieces.size(); ++p) {
    PreparedMesh::Piece& whole = *mesh.pieces[p];
    auto& piece = copy.pieces.emplace_back(
        std::make_unique<PreparedMesh::Piece>(whole.slot, Gathered(whole.surface, cells, p)));
    piece->whole = &whole;
  }
  return copy;
}

const PreparedMesh& SeenAtShare(PreparedMesh& mesh, float share) {
  const PreparedMesh* shown = &mesh;
  if (share > kCellsAcross[0] * kLargestCellShare || !IsJoined(mesh) ||
      TrianglesOf(mesh) < kFewestWorthCopying)
    return mesh;
  for (int step = 0; step < PreparedMesh::kSmallSteps && share <= kCellsAcross[step] * kLargestCellShare;
       ++step) {
    if (!mesh.smallTried[step]) {
      mesh.smallTried[step] = true;
      const DiaryTimer timer(
          [&] { return fmt::format("copy seen small of {} triangles", TrianglesOf(mesh)); });
      PreparedMesh copy = SmallCopy(mesh, kCellsAcross[step]);
      if (TrianglesOf(copy) <= kWorthKeeping * TrianglesOf(*shown))
        mesh.small[step] = std::make_unique<PreparedMesh>(std::move(copy));
    }
    if (mesh.small[step]) shown = mesh.small[step].get();
  }
  return *shown;
}

}  // namespace kestrow
