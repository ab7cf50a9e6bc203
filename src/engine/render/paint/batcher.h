#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"

namespace kestrow {

/// What items must have in common to be drawn in one call.
struct BatchStyle {
  Material material;
  float outlineWidth = 0;
  bool fading = false;
  bool backdrop = false;  ///< Floors and walls, kept apart so that they are painted after what covers them.
  bool fogged = true;     ///< False when all of it lies short of where the fog begins.

  bool operator==(const BatchStyle&) const = default;
};

/// One draw call.
struct Batch {
  BatchStyle style;
  gl::Geometry* geometry = nullptr;
  Mat4 toWorld;
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
  /// Triangles facing away or out of sight, which the batch leaves out and counts as drawn.
  std::size_t leftOut = 0;
};

/// Culls and orders a picture's items and turns them into few draw calls. Skinned and small surfaces are
/// moved on the processor and joined; large rigid ones stay on the graphics card.
class Batcher {
 public:
  /// `sun` is the shadow map's view, if there is one, and `shadowReach` the depth at which its shadows end;
  /// `fogStart` the depth at which fog begins, if any.
  void Build(const WorldList& list, const View& view, const std::optional<View>& sun, float shadowReach,
             std::optional<float> fogStart = {});

  /// Near to far, so that hidden pixels are never shaded.
  std::span<const Batch> Solid() const { return std::span(batches_).first(solidCount_); }
  /// Far to near.
  std::span<const Batch> SeeThrough() const { return std::span(batches_).subspan(solidCount_); }

 private:
  struct Entry {
    const WorldItem* item;
    BatchStyle style;
    float depth;
  };

  void Place(const Entry& entry, std::size_t firstJoinable, const View& view);
  /// One batch for each range of the piece's runs that may be seen.
  void PlaceOnCard(const Entry& entry, const View& view);
  void UploadJoined(const View& view);

  std::vector<Batch> batches_;
  std::vector<std::vector<const WorldItem*>>
      members_;  ///< Of each batch; none for one that stays on the card.
  std::size_t solidCount_ = 0;
  Surface joined_;
  gl::Geometry stream_{SurfaceLayout(), true};
};

}  // namespace kestrow
