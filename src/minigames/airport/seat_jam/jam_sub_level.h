#pragma once

#include "minigames/airport/seat_jam/char_movements.h"
#include "minigames/airport/seat_jam/jam_environment.h"
#include "minigames/airport/seat_jam/jam_movement_manager.h"
#include "minigames/airport/seat_jam/jam_records.h"
#include "minigames/airport/seat_jam/jam_tutorial_selector.h"

namespace kestrow::AirportJam {

/// How tiles and chairs are turned when they are laid out.
inline const Vec3 kGroundEuler{90, 0, 0}, kChairEuler{270, 180.00034f, 0};

/// What the scene gives a mission, once, when it has made its floor, its parents, its hint and its tutorial.
/// The scene builds and owns them all; the pool and the selection are the whole scene's.
struct AirportJamSubLevelSettings {
  Mission mission;                  ///< From the records.
  AirportJamEnvironmentGet envGet;  ///< The scenery round its cabin, which the pool lends.
  Handle<SelectiveManager> selectiveManager;
  Handle<AirportJamMovementManager> pathfindingManager;  ///< Its floor's grid.
  Handle<Pool::AirportJamPoolSystem> poolSystem;
  Handle<AirportJamTutorialSelector> tutorialObject;  ///< Only for a mission with a tutorial passenger.
  Handle<Node> groundParent, chairParent,
      spawnContainer;      ///< Of the floor's tiles, the chairs, the passengers.
  Handle<Label> infoText;  ///< The hint's label where the mission has no tip of its own; may be left out.
};

/// One mission: lays out its cabin, counts the moves, and says when it is won or lost.
class AirportJamSubLevel final : public Component {
 public:
  void Configure(AirportJamSubLevelSettings given) { settings = std::move(given); }
  AirportJamSubLevelSettings settings;

  void Init();
  void DeInit();
  /// Gives the result, once, when nobody is walking any more.
  void CheckStatus();
  /// Spends a move.
  void SetMoveCount();

  /// Those that are left.
  int MoveCount() const { return moveCountHolder_; }
  /// In the order of the mission's list; they appear one by one.
  const std::vector<Handle<CharMovements>>& Chars() const { return chars_; }
  /// Everyone has appeared and settled.
  bool IsReady() const;
  /// The tutorial has been played in this scene.
  bool tutorialComplete() const { return tutorialComplete_; }
  void CompleteTutorial() { tutorialComplete_ = true; }

 private:
  void LayFloor();
  void PlaceChairs();
  void Furnish(std::string_view tag, GridCell cell, Vec3 euler, Node& parent);
  Routine Spawn();
  CharMovements* SpawnPassenger(const Booking& booking);
  void GateByTutorial(CharMovements& passenger);

  std::vector<Handle<CharMovements>> chars_;
  std::vector<Handle<Node>> furniture_;
  int moveCountHolder_ = 0;
  bool hasResult_ = false;
  bool tutorialComplete_ = false;
};

}  // namespace kestrow::AirportJam
