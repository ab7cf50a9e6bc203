#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "minigames/action/bomb_defuse/rope_records.h"

namespace kestrow::BombDefuseLevel {

/// A board as its one rule sees it: the end slot of each rope's plug, and for each two ropes that cross,
/// which lies over. A lifted plug's rope passes over the ropes whose plugs it passes: a crossing where it lay
/// over goes, one is made where there was none, and where it lay under, the two would wind round each other,
/// which the board refuses. Only the rope on top may pass over another's plug.
struct PlugBoard {
  std::vector<int> slots;
  std::map<std::pair<int, int>, int> over;  ///< By the pair, lower rope first: the rope on top.

  /// As a record first lays it out.
  static PlugBoard Of(const RopeData& data);
  bool IsUntangled() const { return over.empty(); }
  auto operator<=>(const PlugBoard&) const = default;
};

/// The board once `rope`'s plug is in slot `to`; none if its rope would pass under another's plug.
std::optional<PlugBoard> Moved(const PlugBoard& board, int rope, int to);

/// The fewest moves, each a rope and the slot that its plug goes to, that leave no two ropes crossing; none
/// for a board that is untangled already or that cannot be.
std::vector<std::pair<int, int>> Solve(const PlugBoard& start, int slotCount);

/// The end slot of `count` whose middle is nearest `x`, in the board's space.
int SlotNearest(int count, float x);

}  // namespace kestrow::BombDefuseLevel
