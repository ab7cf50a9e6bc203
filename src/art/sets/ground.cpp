/*
 * Lays floors and plain ground as cached pieces that cast no shadow; a tiled floor takes at most
 * four patches, each repeated over every second column and row.
 */
#include "art/sets/ground.h"

#include <fmt/core.h>

namespace kestrow::sets {

using namespace palette;

void Tiles(Model& m, const FloorOptions& o) {
  // Rounding to whole tiles and then stretching them fills the size: 5 units of 1.4 tiles give 4
  // columns 1.25 wide. The minimum of one prevents a division by zero.
  const int columns = std::max(1, RoundToInt(o.size.x / o.tile));
  const int rows = std::max(1, RoundToInt(o.size.y / o.tile));
  const Vec2 tile = o.size / Vec2(columns, rows);
  const Vec2 first = (tile - o.size) / 2.0f;
  for (int row = 0; row < std::min(rows, 2); ++row) {
    for (int column = 0; column < std::min(columns, 2); ++column) {
      // With five columns, the first patch repeats (5 + 1 - 0) / 2 = 3 times and the second twice.
      Patch(m, tile, row == column ? o.light : o.dark)
          .At(first.x + column * tile.x, 0, first.y + row * tile.y)
          .Repeat((columns + 1 - column) / 2, kRight * (2 * tile.x))
          .Repeat((rows + 1 - row) / 2, kForward * (2 * tile.y));
    }
  }
}

Node& AddTiledFloor(Node& parent, const Pose& pose, const FloorOptions& o) {
  const auto variant = fmt::format("{} {} {} {} {}", o.size.x, o.size.y, o.tile, Hex(o.light), Hex(o.dark));
  return AddPiece(parent, {"Floor", variant, false}, pose, [&](Model& m) { Tiles(m, o); });
}

Node& AddGround(Node& parent, const Pose& pose, const GroundOptions& o) {
  const auto variant = fmt::format("{} {} {}", o.size.x, o.size.y, Hex(o.color));
  return AddPiece(parent, {"Ground", variant, false}, pose, [&](Model& m) { Patch(m, o.size, o.color); });
}

}  // namespace kestrow::sets
