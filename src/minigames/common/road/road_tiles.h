#pragma once

#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/scene/component.h"

namespace kestrow {

/// What an endless road is made of. Slot k lies at local z `start + length * k`, in the tiles' parent's
/// space, and shows tile k mod n: laying the next slot takes the tile that lies furthest back.
struct RoadTilesSettings {
  std::vector<Handle<Node>> tiles;  ///< Each one stretch of `length` along +z from its pose.
  float length = 72;                ///< Of a tile, along +z.
  float start = 0;                  ///< Of slot 0.
  int laidAtReset = 0;              ///< Slots laid by a reset; 0 lays one for each tile.
  Handle<Node> follow;              ///< Optional: whoever drives down the road.
  float recycleAt =
      72;  ///< The world z of `follow` at which the first tile moves ahead; each next one a length on.
};

/// Keeps a road going ahead of whoever drives down it, or of a level that calls `LayNext` itself (a trigger
/// on a segment, say). With `follow`, at most one tile moves in a physics step.
class RoadTiles final : public Component, public IResetable {
 public:
  explicit RoadTiles(RoadTilesSettings given) : settings(std::move(given)) {}

  RoadTilesSettings settings;

  void Reseting() override;
  void LayNext();
  /// Lays at once every slot that `follow` calls for, for a follow that has just been changed to someone far
  /// ahead (a getaway seen at the finish; after a reset, for one behind the road as it lies).
  void LayAhead();
  int Laid() const { return laid_; }
  /// Slots laid since the reset's.
  int Recycled() const { return laid_ - LaidAtReset(); }

 private:
  void OnPhysicsStep() override;
  int LaidAtReset() const;
  bool IsBehind() const;

  int laid_ = 0;
};

}  // namespace kestrow
