#pragma once

#include <bitset>
#include <optional>
#include <unordered_set>

#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::playtest {

/// The boarding puzzle on paper, for a player who lets each move play out before the next. Who has left the
/// grid then settles all the rest: the plane at the gate and the men who wait.
class BoardingPuzzle {
 public:
  using Gone = std::bitset<PlaneJam::kMostMen>;  ///< By id.

  explicit BoardingPuzzle(PlaneJam::PlaneJamLevelDataSc level) : level_(std::move(level)) {}

  bool IsWon(Gone gone) const { return gone.count() == level_.mens.size(); }
  bool IsLost(Gone gone) const { return GateAfter(gone).waiting >= std::ssize(level_.slots); }
  /// How many planes leave before one of his colour is at the gate.
  int WaitOf(int man, Gone gone) const;
  /// The men whose way is free, those with the shortest wait first.
  std::vector<int> Moves(Gone gone) const;
  /// Taps that win from there without a booster.
  std::optional<std::vector<int>> Solve(Gone gone = {}) const;

 private:
  struct Gate {
    int plane = 0;
    int waiting = 0;
  };

  Gate GateAfter(Gone gone) const;
  bool Search(Gone gone, std::unordered_set<Gone>& tried, std::vector<int>& taps) const;

  PlaneJam::PlaneJamLevelDataSc level_;
};

/// Nobody is on his way to a slot, and no plane is about to change.
bool IsAtRest(const PlaneJam::PlaneLevel& level);
/// Where to tap the man who starts with that id.
Vec2 TapPointOf(const PlaneJam::PlaneJamManager& manager, int man);

}  // namespace kestrow::playtest
