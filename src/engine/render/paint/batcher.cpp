#include "engine/render/paint/batcher.h"

namespace kestrow {
namespace {

constexpr float kBackdropSize = 8;
/// How far short of the fog's start an item's farthest corner must be to be drawn without it.
constexpr float kFogMargin = 0.5f;

bool StaysOnCard(const WorldItem& item) {
  return item.piece && item.bones.empty() &&
         item.surface->vertices.size() > PreparedMesh::Piece::kJoinableVertices;
}

float FarthestDepth(const Bounds& bounds, const View& view) {
  return view.DepthOf(bounds.Center()) + Dot(glm::abs(view.Forward()), bounds.Size() * 0.5f);
}

float NearestDepth(const Bounds& bounds, const View& view) {
  return view.DepthOf(bounds.Center()) - Dot(glm::abs(view.Forward()), bounds.Size() * 0.5f);
}

/// Beyond the shadows' reach a pixel takes the sunny colour whatever the map holds, so what lies wholly
/// beyond it is drawn without the lookup; the margin keeps the fade's rounding at the reach out of it.
bool MayBeShaded(const Bounds& bounds, const View& view, float shadowReach) {
  constexpr float kMargin = 1.01f;
  return NearestDepth(bounds, view) < shadowReach * kMargin;
}

constexpr std::size_t kRunIndices = 3 * PreparedMesh::Piece::kTrianglesARun;

/// A little larger than the runs' triangles, so that rounding never leaves out one that touches the view.
std::vector<Bounds> RunBoxes(const Surface& surface) {
  std::vector<Bounds> runs;
  for (std::size_t i = 0; i < surface.indices.size(); i += kRunIndices) {
    Bounds box;
    for (std::size_t j = i; j < std::min(surface.indices.size(), i + kRunIndices); ++j)
      box.Add(surface.vertices[surface.indices[j]].position);
    const Vec3 spare = box.Size() * 1e-3f + 1e-3f;
    runs.push_back({box.min - spare, box.max + spare});
  }
  return runs;
}

}  // namespace

void Batcher::Build(const WorldList& list, const View& view, const std::optional<View>& sun,
                    float shadowReach, std::optional<float> fogStart) {
  const Frustum inSight(view.Matrix()), inSun(sun.value_or(view).Matrix());
  std::vector<Entry> solid, seeThrough;
  for (const WorldItem& item : list.items) {
    if (!inSight.Touches(item.bounds)) continue;
    BatchStyle style{item.material, item.outlineWidth};
    style.material.receivesShadow &=
        sun && inSun.Touches(item.bounds) && MayBeShaded(item.bounds, view, shadowReach);
    // Fog adds nothing short of its start. Software GL shades vertices and sets triangles up on this thread,
    // so what lies wholly nearer is drawn without the fog's term: less to shade, and less to spread.
    const float farthest = FarthestDepth(item.bounds, view);
    style.fogged = fogStart && farthest + kFogMargin >= *fogStart;
    if (!item.material.SeeThrough()) {
      style.backdrop = Length(item.bounds.Size()) > kBackdropSize;
      solid.push_back({&item, style, farthest});
    } else {
      style.fading = item.fading;
      seeThrough.push_back({&item, style, view.DepthOf(item.bounds.Center())});
    }
  }
  std::ranges::stable_sort(solid, {}, [](const Entry& e) { return std::pair(e.style.backdrop, e.depth); });
  std::ranges::stable_sort(seeThrough, {}, [](const Entry& e) {
    return std::tuple(e.style.material.onTop, e.style.material.order, -e.depth);
  });

  batches_.clear();
  members_.clear();
  for (const Entry& entry : solid) Place(entry, 0, view);
  solidCount_ = batches_.size();
  // Their order shows, so see-through items may only join the batch just before them.
  for (const Entry& entry : seeThrough) Place(entry, std::max(batches_.size(), solidCount_ + 1) - 1, view);
  UploadJoined(view);
}

void Batcher::Place(const Entry& entry, std::size_t firstJoinable, const View& view) {
  const WorldItem& item = *entry.item;
  if (StaysOnCard(item)) return PlaceOnCard(entry, view);
  BatchStyle style = entry.style;
  style.material.color = kWhite;  // It goes into the vertices.
  for (std::size_t i = firstJoinable; i < batches_.size(); ++i) {
    if (!members_[i].empty() && batches_[i].style == style) return members_[i].push_back(&item);
  }
  batches_.push_back({style, &stream_});
  members_.push_back({&item});
}

// Its triangles are left as they are ordered, so that of two at the same depth the same one takes a pixel.
void Batcher::PlaceOnCard(const Entry& entry, const View& view) {
  const WorldItem& item = *entry.item;
  PreparedMesh::Piece& piece = *item.piece;
  if (!piece.geometry.Exists()) piece.geometry.Upload(item.surface->vertices, item.surface->indices);
  if (piece.runs.empty()) piece.runs = RunBoxes(*item.surface);
  const Frustum inSight(view.Matrix() * item.toWorld);
  const std::size_t indices = item.surface->indices.size(), first = batches_.size();
  std::size_t leftOut = 0;
  for (std::size_t run = 0; run < piece.runs.size();) {
    if (!inSight.Touches(piece.runs[run])) {
      leftOut += std::min(indices, (run + 1) * kRunIndices) / 3 - run * kRunIndices / 3;
      ++run;
      continue;
    }
    const std::size_t from = run++;
    while (run < piece.runs.size() && inSight.Touches(piece.runs[run])) ++run;
    const std::size_t firstIndex = from * kRunIndices, end = std::min(indices, run * kRunIndices);
    batches_.push_back({entry.style, &piece.geometry, item.toWorld, firstIndex, end - firstIndex});
    members_.emplace_back();
  }
  // Whatever lies out of sight is counted as drawn, as the faces that turn away are.
  if (batches_.size() > first) batches_[first].leftOut = leftOut;
}

void Batcher::UploadJoined(const View& view) {
  joined_.Clear();
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    if (members_[i].empty()) continue;
    Batch& batch = batches_[i];
    // An outline's hull is pushed out by the shader, so only its own draw knows which way it faces.
    const bool culled = !batch.style.material.doubleSided && batch.style.outlineWidth <= 0;
    batch.firstIndex = joined_.indices.size();
    for (const WorldItem* item : members_[i]) batch.leftOut += Bake(*item, joined_, culled ? &view : nullptr);
    batch.indexCount = joined_.indices.size() - batch.firstIndex;
  }
  if (!joined_.indices.empty()) stream_.Upload(joined_.vertices, joined_.indices);
}

}  // namespace kestrow
