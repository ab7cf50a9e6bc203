#pragma once

#include "minigames/airport/seat_jam/jam_sub_level.h"

namespace kestrow::AirportJam {

class AirportJamManager;

/// Shows the mission of a play, which the root's table picks from the ladder's counter.
class AirportJamLevelManager final : public Component {
 public:
  Handle<AirportJamManager> manager;
  Handle<AirportJamEnvironmentSet> envSet;
  std::vector<Handle<AirportJamSubLevel>> levels;

  int GetLevelCount() const { return std::ssize(levels); }
  /// Shows `levels[mission]` alone.
  void InitLevel(int mission);
  void DeactiveLevels();
};

}  // namespace kestrow::AirportJam
