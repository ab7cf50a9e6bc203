#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "minigames/common/grid/vorn_grid.h"

namespace kestrow::AirportJam {

struct Booking {
  std::string ticket;  ///< "2B".
  GridCell start;
  GridCell seat;  ///< Where their chair stands.
};

/// Row 1 is y = 0, nearest the nose and lowest on the screen.
struct Mission {
  GridCell gridSize;
  std::vector<int> seatColumns;  ///< The x of A, B, C and so on.
  std::vector<Booking> passengers;
  int moveCount = 10;
  int successMove = 1;     ///< The moves left that count as a full score.
  int tutorialNumber = 0;  ///< The passenger who must go first, or 0 for none.
  float camOrthoSize = 12;
  int tip = 0;  ///< A text id, or 0 for the usual line.
};

/// Throws RecordError for a ticket that has no seat, or whose seat is booked twice.
Mission ReadMission(const Record& record);
std::vector<Mission> LoadMissions();

}  // namespace kestrow::AirportJam
