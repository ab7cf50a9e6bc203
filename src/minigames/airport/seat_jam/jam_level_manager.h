#pragma once

#include "minigames/airport/seat_jam/jam_sub_level.h"

namespace kestrow::AirportJam {

class AirportJamManager;

/// What the scene gives the missions, once, when it has built them all. The scene builds and owns them.
struct AirportJamLevelManagerSettings {
  Handle<AirportJamManager> manager;               ///< Frames its camera to the mission shown.
  Handle<AirportJamEnvironmentSet> envSet;         ///< The scenery, which the missions take turns at.
  std::vector<Handle<AirportJamSubLevel>> levels;  ///< The records' missions in their order, at least one.
};

/// Shows the mission of a play, which the root's table picks from the ladder's counter.
class AirportJamLevelManager final : public Component {
 public:
  void Configure(AirportJamLevelManagerSettings given) { settings = std::move(given); }
  AirportJamLevelManagerSettings settings;

  int GetLevelCount() const { return std::ssize(settings.levels); }
  /// Shows `settings.levels[mission]` alone.
  void InitLevel(int mission);
  void DeactiveLevels();
};

}  // namespace kestrow::AirportJam
