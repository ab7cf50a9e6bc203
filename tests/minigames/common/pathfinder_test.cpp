/*
 * Checks Pathfinder on small maps drawn as text. OnMap turns the rows into the callbacks and
 * budget the search runs on, Walk flattens the returned path into a string, and one table pairs
 * each map with the string expected.
 */
#include "minigames/common/grid/pathfinder.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace kestrow {
namespace {

/// Rows from y = 0 up: '.' costs 1 to enter, a digit costs that much, '#' is a wall. Steps go four ways.
Pathfinder OnMap(std::vector<std::string> rows, int budget = 9999) {
  // Holds its own copy of the rows, because the step callback runs after OnMap has returned. Cells
  // off the map read as walls, which keeps the search bounded.
  const auto at = [rows](GridCell cell) -> char {
    if (cell.y < 0 || cell.y >= std::ssize(rows) || cell.x < 0 || cell.x >= std::ssize(rows[cell.y]))
      return '#';
    return rows[cell.y][cell.x];
  };
  // Grid distance never overestimates while each tile costs at least 1; a '0' tile would break
  // that.
  return {
      .heuristic = [](GridCell a, GridCell b) { return float(std::abs(a.x - b.x) + std::abs(a.y - b.y)); },
      .stepsFrom =
          [at](GridCell cell) {
            std::vector<Pathfinder::Step> steps;
            // From (0, 0) this order offers (1, 0) before (0, 1), yet the tie case expects (0, 1),
            // so ties are not settled by it.
            for (const GridCell way : {GridCell(-1, 0), {1, 0}, {0, 1}, {0, -1}}) {
              const char tile = at(cell + way);
              if (tile != '#') steps.push_back({cell + way, tile == '.' ? 1.0f : float(tile - '0')});
            }
            return steps;
          },
      .budget = budget};
}

std::string Walk(const std::vector<GridCell>& path) {
  std::string walk;
  for (const GridCell cell : path) walk += std::to_string(cell.x) + "," + std::to_string(cell.y) + " ";
  return walk;
}

TEST(PathfinderTest, FindsACheapestWayOrNone) {
  // Paths leave out the start, so an empty string means either no way or already there. In the two
  // dear cases the short cut costs 9 + 1 = 10 against 4, then 3 + 1 = 4 against 2 + 1 + 2 + 1 = 6.
  const struct {
    const char* what;
    std::vector<std::string> rows;
    GridCell start, target;
    std::string walk;
    int budget = 9999;
  } cases[] = {
      {"open floor", {"...."}, {0, 0}, {3, 0}, "1,0 2,0 3,0 "},
      {"round a wall", {".#.", ".#.", "..."}, {0, 0}, {2, 0}, "0,1 0,2 1,2 2,2 2,1 2,0 "},
      {"a dear short cut loses to a cheap detour", {".9.", "..."}, {0, 0}, {2, 0}, "0,1 1,1 2,1 2,0 "},
      {"a dear short cut wins over a dearer detour", {".3.", "2.2"}, {0, 0}, {2, 0}, "1,0 2,0 "},
      {"walled off", {".#.", "##."}, {0, 0}, {2, 1}, ""},
      {"onto a wall", {".#"}, {0, 0}, {1, 0}, ""},
      {"already there", {".."}, {1, 0}, {1, 0}, ""},
      // Both ways cost 2: the lower cell, (0, 1), is tried first.
      {"a tie goes by the lower cell", {"..", ".."}, {0, 0}, {1, 1}, "0,1 1,1 "},
      {"a tie goes by the lower cell, the other way", {"..", ".."}, {1, 1}, {0, 0}, "0,1 0,0 "},
      {"out of budget", {"....."}, {0, 0}, {4, 0}, "", 3},
      {"just within budget", {"....."}, {0, 0}, {4, 0}, "1,0 2,0 3,0 4,0 ", 5},
  };
  for (const auto& [what, rows, start, target, walk, budget] : cases)
    EXPECT_EQ(Walk(OnMap(rows, budget).FindPath(start, target)), walk) << what;
}

}  // namespace
}  // namespace kestrow
