#pragma once

#include "minigames/airport/seat_jam/jam_sub_level.h"

namespace kestrow::AirportJam {

class AirportJamManager;

/// Chooses the mission that the ladder's counter stands at.
class AirportJamLevelManager final : public Component {
 public:
  Handle<AirportJamManager> manager;
  Handle<AirportJamEnvironmentSet> envSet;
  std::vector<Handle<AirportJamSubLevel>> levels;
  int loopStartLevel = 2;  ///< What follows the last mission: those before it teach the game.

  int GetLevelCount() const { return std::ssize(levels); }
  int ResolveLoopedLevel(int levelNumber) const;
  void InitLevel(int levelNumber);
  void DeactiveLevels();
};

}  // namespace kestrow::AirportJam
