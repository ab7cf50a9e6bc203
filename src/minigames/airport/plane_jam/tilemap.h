#pragma once

#include <map>

#include "engine/math/vector.h"

namespace kestrow::PlaneJam {

/// `y` counts rows towards the planes.
struct Cell {
  int x = 0;
  int y = 0;

  Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  auto operator<=>(const Cell&) const = default;
};

enum class Tile {
  Slot,
  ExtraSlot,  ///< Once it has been opened.
  Taken,      ///< A man stands on it.
  Free,
  Seeker,  ///< A man's own cell, while his path is sought.
};
inline constexpr int kTileCount = static_cast<int>(Tile::Seeker) + 1;

/// The floor on which men may stand. A cell without a tile is a wall.
using Tilemap = std::map<Cell, Tile>;

/// Along x and z. Rows lie further apart than columns, so that no hat hides the face behind it.
inline constexpr float kCellWidth = 1, kCellDepth = 1.25f;

/// The middle of the cell's near edge, which is where walkers tread.
inline Vec3 CellToWorld(Cell cell) { return {cell.x * kCellWidth, 0, cell.y * kCellDepth}; }
inline Cell WorldToCell(Vec3 at) { return {RoundToInt(at.x / kCellWidth), FloorToInt(at.z / kCellDepth)}; }

/// A man stands just short of that edge, so his cell is one row above his position.
inline Vec3 StandingPlace(Cell cell) { return CellToWorld(cell) - kForward * 0.05f; }
inline Cell CellOfMan(Vec3 at) { return WorldToCell(at) + Cell{0, 1}; }

}  // namespace kestrow::PlaneJam
