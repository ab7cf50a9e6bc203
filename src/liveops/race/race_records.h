#pragma once

#include <vector>

#include "engine/math/color.h"

namespace kestrow::RaceEvent {

struct Rival {
  int name = 0;     ///< A text id.
  int officer = 0;  ///< This and the car are indices of the inventory.
  int car = 0;
  Color color;
};

struct RaceRecords {
  int totalSeconds = 0;
  float declineDelay = 0;     ///< Seconds before the offer shows its way out.
  std::vector<Rival> rivals;  ///< From lane 1 on. The save has room for four.
};

RaceRecords LoadRaceRecords();

}  // namespace kestrow::RaceEvent
