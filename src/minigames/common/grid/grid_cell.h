#pragma once

#include <compare>

#include "engine/math/vector.h"

namespace kestrow {

/// A cell of a grid on the floor: its y runs along the world's z. Cells order by x, then y, which settles
/// which of two equally good cells a search takes first.
struct GridCell {
  int x = 0;
  int y = 0;

  constexpr GridCell() = default;
  constexpr GridCell(int x, int y) : x(x), y(y) {}

  constexpr GridCell operator+(GridCell other) const { return {x + other.x, y + other.y}; }
  constexpr GridCell operator-(GridCell other) const { return {x - other.x, y - other.y}; }
  auto operator<=>(const GridCell&) const = default;
  explicit operator Vec2() const { return {x, y}; }
};

}  // namespace kestrow
