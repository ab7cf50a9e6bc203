/*
 * Works out what moving a plug does to the ropes and finds the shortest way to untangle a board.
 * PlugBoard::Of turns a record into a start, and Solve searches on from it with Moved, keeping
 * boards as map keys.
 */
#include "minigames/action/bomb_defuse/plug_board.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "minigames/action/bomb_defuse/board_geometry.h"

namespace kestrow::BombDefuseLevel {

PlugBoard PlugBoard::Of(const RopeData& data) {
  PlugBoard board{.over = data.over};
  for (const SingleRopeData& rope : data.datas) board.slots.push_back(EndSlotOf(data, rope));
  return board;
}

std::optional<PlugBoard> Moved(const PlugBoard& board, int rope, int to) {
  // A copy, so a refusal halfway leaves the board as it was. With plugs in slots 0 and 1 and no
  // crossing, moving rope 0 to slot 2 puts it over rope 1; moving it back takes that crossing
  // away.
  PlugBoard next = board;
  const int from = board.slots.at(rope);
  for (int other = 0; other < std::ssize(board.slots); ++other) {
    const int at = board.slots[other];
    if (other == rope || at < std::min(from, to) || at > std::max(from, to)) continue;
    const auto pair = std::minmax(rope, other);
    const auto crossing = next.over.find(pair);
    if (crossing == next.over.end()) {
      next.over[pair] = rope;
    } else if (crossing->second == rope) {
      next.over.erase(crossing);
    } else {
      return {};
    }
  }
  next.slots[rope] = to;
  return next;
}

std::vector<std::pair<int, int>> Solve(const PlugBoard& start, int slotCount) {
  using Move = std::pair<int, int>;
  std::map<PlugBoard, std::pair<PlugBoard, Move>> cameFrom;
  std::deque<PlugBoard> queue{start};
  cameFrom.emplace(start, std::pair(start, Move(-1, -1)));
  // Boards come up in order of their number of moves, so the first untangled one is the nearest.
  // cameFrom also marks the boards seen, so none is queued twice and the search ends.
  while (!queue.empty()) {
    const PlugBoard board = queue.front();
    queue.pop_front();
    if (board.IsUntangled()) {
      std::vector<Move> moves;
      for (PlugBoard at = board; at != start; at = cameFrom.at(at).first)
        moves.push_back(cameFrom.at(at).second);
      std::ranges::reverse(moves);
      return moves;
    }
    for (int rope = 0; rope < std::ssize(board.slots); ++rope) {
      for (int slot = 0; slot < slotCount; ++slot) {
        if (std::ranges::find(board.slots, slot) != board.slots.end()) continue;
        const std::optional<PlugBoard> next = Moved(board, rope, slot);
        if (next && cameFrom.emplace(*next, std::pair(board, Move(rope, slot))).second)
          queue.push_back(*next);
      }
    }
  }
  return {};
}

int SlotNearest(int count, float x) {
  int nearest = 0;
  for (int slot = 1; slot < count; ++slot) {
    // A tie goes to the lower slot: of four, x = 0 lies midway between slots 1 and 2 and gives 1.
    if (std::abs(RowX(count, slot) - x) < std::abs(RowX(count, nearest) - x)) nearest = slot;
  }
  return nearest;
}

}  // namespace kestrow::BombDefuseLevel
