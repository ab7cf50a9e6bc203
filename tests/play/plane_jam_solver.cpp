/*
 * Derives the whole board from the set of men gone. Replaying the planes in order tells who has
 * boarded and who waits, a flood from the slots finds who can walk out, and a depth-first search
 * over those men finds winning taps. The last two functions tie this model to the running level.
 */
#include "play/plane_jam_solver.h"

#include <set>

namespace kestrow::playtest {

using namespace PlaneJam;

// Fills the planes in order from the men gone. With three chairs a plane, planes red then blue,
// and four red and two blue men gone, red leaves full, blue stays with two aboard, and one red man
// waits: plane 1, waiting 1.
BoardingPuzzle::Gate BoardingPuzzle::GateAfter(Gone gone) const {
  std::array<int, static_cast<int>(ColorType::White) + 1> byColor{};
  for (size_t id = 0; id < level_.mens.size(); ++id)
    byColor[static_cast<int>(level_.mens[id].menColor)] += gone[id];
  Gate gate{.waiting = static_cast<int>(gone.count())};
  for (const PlaneLevelData& plane : level_.PlanesData) {
    int& ofItsColor = byColor[static_cast<int>(plane.PlaneColor)];
    const int boarding = std::min(ofItsColor, kChairsPerPlane);
    ofItsColor -= boarding;
    gate.waiting -= boarding;
    if (boarding < kChairsPerPlane) break;
    ++gate.plane;
  }
  return gate;
}

// If no plane of his colour is left, this is the number of planes remaining, longer than any real
// wait.
int BoardingPuzzle::WaitOf(int man, Gone gone) const {
  const auto atGate = level_.PlanesData.begin() + GateAfter(gone).plane;
  const auto his = std::ranges::find(atGate, level_.PlanesData.end(), level_.mens[man].menColor,
                                     &PlaneLevelData::PlaneColor);
  return static_cast<int>(his - atGate);
}

std::vector<int> BoardingPuzzle::Moves(Gone gone) const {
  std::map<GridCell, int> standing;
  for (int id = 0; id < std::ssize(level_.mens); ++id) {
    if (!gone[id]) standing[CellOfMan(level_.mens[id].menPosition)] = id;
  }
  std::set<GridCell> unseen(level_.floor.begin(), level_.floor.end());
  std::set<std::pair<int, int>> byWait;
  for (std::vector<GridCell> open = level_.slots; !open.empty();) {
    const GridCell at = open.back();
    open.pop_back();
    for (const GridCell next :
         {at + GridCell{1, 0}, at + GridCell{-1, 0}, at + GridCell{0, 1}, at + GridCell{0, -1}}) {
      // Fails for cells off the floor as well as those already reached, so the flood ends.
      if (!unseen.erase(next)) continue;
      if (standing.contains(next)) {
        // His cell is not opened, so he blocks whoever stands behind him.
        byWait.emplace(WaitOf(standing[next], gone), standing[next]);
      } else {
        open.push_back(next);
      }
    }
  }
  std::vector<int> moves;
  for (const auto& [wait, man] : byWait) moves.push_back(man);
  return moves;
}

bool BoardingPuzzle::Search(Gone gone, std::unordered_set<Gone>& tried, std::vector<int>& taps) const {
  if (IsWon(gone)) return true;
  // The set alone decides the outcome, so one reached again by another order of taps has already
  // failed.
  if (IsLost(gone) || !tried.insert(gone).second) return false;
  for (const int man : Moves(gone)) {
    taps.push_back(man);
    if (Search(Gone(gone).set(man), tried, taps)) return true;
    taps.pop_back();
  }
  return false;
}

std::optional<std::vector<int>> BoardingPuzzle::Solve(Gone gone) const {
  std::unordered_set<Gone> tried;
  std::vector<int> taps;
  return Search(gone, tried, taps) ? std::optional(taps) : std::nullopt;
}

bool IsAtRest(const PlaneLevel& level) {
  const auto isAwaited = [](const WaitingPoint& point) { return point.isFulling && !point.isFull; };
  return level.isPlaneReady() && !level.readyPlane()->IsPlaneFull() &&
         std::ranges::none_of(level.settings.waitLine->pointList(), isAwaited);
}

Vec2 TapPointOf(const PlaneJamManager& manager, int man) {
  return manager.settings.Cam->WorldToScreen(manager.GetLevelData().mens.at(man).menPosition + kUp);
}

}  // namespace kestrow::playtest
