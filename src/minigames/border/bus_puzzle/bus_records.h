#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_color.h"

namespace kestrow::BusPuzzle {

/// A bus as it stands in the car park at the start, on the ground, facing +z unless turned.
struct ParkedBus {
  PuzzleColor color = PuzzleColor::Blue;
  Vec2 at;  ///< x and z.
  float yaw = 0;
};

struct BusLayout {
  std::vector<ParkedBus> buses;
  std::vector<PeopleColorsAndCounts> queue;  ///< From its head.
};

/// From assets/levels/bus_puzzle.json. A layout is refused whose queue wants more seats of a colour than its
/// buses of that colour have, or that names a colour outside the six: it could never be emptied.
std::vector<BusLayout> LoadBusLayouts(int seatsPerBus);

}  // namespace kestrow::BusPuzzle
