#pragma once

#include <map>

#include "engine/math/vector.h"
#include "minigames/common/grid/floor_grid.h"

namespace kestrow::PlaneJam {

enum class Tile {
  Slot,
  ExtraSlot,  ///< Once it has been opened.
  Taken,      ///< A man stands on it.
  Free,
  Seeker,  ///< A man's own cell, while his path is sought.
};
inline constexpr int kTileCount = static_cast<int>(Tile::Seeker) + 1;

/// The floor on which men may stand: a cell's `y` counts rows towards the planes. A cell without a tile is
/// a wall.
using Tilemap = std::map<GridCell, Tile>;

/// Along x and z. Rows lie further apart than columns, so that no hat hides the face behind it.
inline constexpr float kCellWidth = 1, kCellDepth = 1.25f;
/// Column 0 is centred on the floor's x = 0, and row 0 begins at its z = 0.
inline const FloorGrid kFloor{.origin = {-kCellWidth / 2, 0, 0}, .size = {kCellWidth, kCellDepth}};

/// The middle of the cell's near edge, which is where walkers tread.
inline Vec3 CellToWorld(GridCell cell) { return kFloor.Corner(cell) + kRight * (kCellWidth / 2); }
inline GridCell WorldToCell(Vec3 at) { return kFloor.CellOf(at); }

/// A man stands just short of that edge, so his cell is one row above his position.
inline Vec3 StandingPlace(GridCell cell) { return CellToWorld(cell) - kForward * 0.05f; }
inline GridCell CellOfMan(Vec3 at) { return WorldToCell(at) + GridCell{0, 1}; }

}  // namespace kestrow::PlaneJam
