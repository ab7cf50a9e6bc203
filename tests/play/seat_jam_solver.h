/*
 * Holds a board as two views, the cell of each passenger and the occupant of each cell, which Play
 * changes together. Solve tries budgets from nought upwards, and within each Search goes depth
 * first through the cells that Reach gives, taking back what fails. LeastMoves cuts off branches
 * that cannot finish in time. A successful Solve leaves the board solved, so each new question
 * needs a new solver.
 */
#pragma once

#include <map>
#include <optional>

#include "minigames/airport/seat_jam/jam_records.h"

namespace kestrow::playtest {

struct SeatMove {
  int passenger;
  GridCell to;
};

/// Finds the fewest moves that seat everyone. It floods the floor itself, and so owes nothing to the game's
/// path finder.
class SeatSolver {
 public:
  explicit SeatSolver(const AirportJam::Mission& mission) : size_(mission.gridSize) {
    occupant_.assign(size_.x * size_.y, kNobody);
    for (const AirportJam::Booking& booking : mission.passengers) {
      occupant_[IndexOf(booking.start)] = static_cast<signed char>(places_.size());
      places_.push_back(IndexOf(booking.start));
      seats_.push_back(IndexOf(booking.seat));
    }
  }

  std::optional<std::vector<SeatMove>> Solve(int budget) {
    for (int moves = 0; moves <= budget; ++moves) {
      if (Search(moves)) return solution_;
    }
    return {};
  }

  /// The free cells that the passenger can walk to.
  std::vector<GridCell> Reach(int passenger) const {
    std::vector<GridCell> cells{CellAt(places_[passenger])};
    std::vector<signed char> taken = occupant_;
    for (size_t i = 0; i < cells.size(); ++i) {
      for (const GridCell step : {GridCell(-1, 0), {1, 0}, {0, -1}, {0, 1}}) {
        const GridCell next = cells[i] + step;
        // A free cell is marked 0 when it is first met, which is no longer kNobody, so it cannot
        // be queued twice.
        if (Contains(next) && std::exchange(taken[IndexOf(next)], 0) == kNobody) cells.push_back(next);
      }
    }
    cells.erase(cells.begin());
    return cells;
  }

  /// Returns where they were.
  GridCell Play(SeatMove move) {
    const int from = std::exchange(places_[move.passenger], IndexOf(move.to));
    std::swap(occupant_[from], occupant_[IndexOf(move.to)]);
    return CellAt(from);
  }

 private:
  static constexpr signed char kNobody = -1;

  bool Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < size_.x && cell.y >= 0 && cell.y < size_.y;
  }
  int IndexOf(GridCell cell) const { return cell.y * size_.x + cell.x; }
  GridCell CellAt(int index) const { return {index % size_.x, index / size_.x}; }

  /// Everyone who is out of place must move, and one of each ring who hold each other's seats must do so
  /// twice.
  int LeastMoves() const {
    int moves = 0;
    for (int first = 0; first < std::ssize(places_); ++first) {
      if (places_[first] == seats_[first]) continue;
      // A ring is charged 2 only at its lowest index, since the walk stops at anybody lower or at
      // an empty seat (-1). With 0 and 1 in each other's seats, 0 adds 2 and 1 adds 1, so 3 in
      // all. No two may share a seat, or the walk might not end.
      int next = occupant_[seats_[first]];
      while (next > first) next = occupant_[seats_[next]];
      moves += next == first ? 2 : 1;
    }
    return moves;
  }

  bool Search(int moves) {
    const int least = LeastMoves();
    if (least == 0 || least > moves) return least == 0;
    // Keeps the most moves each position was tried with, across rounds too. Meeting it again with
    // no more than that cannot help; with more, it is searched anew.
    if (int& tried = triedWith_[occupant_]; std::exchange(tried, std::max(tried, moves)) >= moves)
      return false;
    for (int passenger = 0; passenger < std::ssize(places_); ++passenger) {
      for (const GridCell to : Reach(passenger)) {
        const GridCell from = Play(solution_.emplace_back(SeatMove{passenger, to}));
        if (Search(moves - 1)) return true;
        Play({passenger, from});
        solution_.pop_back();
      }
    }
    return false;
  }

  GridCell size_;
  std::vector<int> places_, seats_;
  std::vector<signed char> occupant_;
  std::map<std::vector<signed char>, int> triedWith_;
  std::vector<SeatMove> solution_;
};

}  // namespace kestrow::playtest
