/*
 * Leapfrogs a fixed set of tiles down the road: the running count of slots laid decides both which
 * tile moves next and where it goes.
 */
#include "minigames/common/road/road_tiles.h"

#include "engine/scene/node.h"

namespace kestrow {

int RoadTiles::LaidAtReset() const {
  return settings.laidAtReset > 0 ? settings.laidAtReset : static_cast<int>(settings.tiles.size());
}

void RoadTiles::Reseting() {
  laid_ = 0;
  for (int i = 0; i < LaidAtReset(); ++i) LayNext();
}

void RoadTiles::LayNext() {
  if (settings.tiles.empty()) return;
  Node& tile = *settings.tiles[laid_ % settings.tiles.size()];
  tile.SetLocalPosition(kForward * (settings.start + settings.length * static_cast<float>(laid_)));
  ++laid_;
}

// With the default settings the first tile moves at z 72 and the second at 144: each slot laid
// raises the mark by a length.
bool RoadTiles::IsBehind() const {
  return settings.follow && settings.follow->Position().z >=
                                settings.recycleAt + settings.length * static_cast<float>(Recycled());
}

void RoadTiles::LayAhead() {
  while (IsBehind()) LayNext();
}

void RoadTiles::OnPhysicsStep() {
  if (IsBehind()) LayNext();
}

}  // namespace kestrow
