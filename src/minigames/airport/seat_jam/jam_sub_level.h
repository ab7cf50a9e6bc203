#pragma once

#include "minigames/airport/seat_jam/char_movements.h"
#include "minigames/airport/seat_jam/jam_environment.h"
#include "minigames/airport/seat_jam/jam_movement_manager.h"
#include "minigames/airport/seat_jam/jam_records.h"
#include "minigames/airport/seat_jam/jam_tutorial_selector.h"

namespace kestrow::AirportJam {

/// How tiles and chairs are turned when they are laid out.
inline const Vec3 kGroundEuler{90, 0, 0}, kChairEuler{270, 180.00034f, 0};

/// One mission: lays out its cabin, counts the moves, and says when it is won or lost.
class AirportJamSubLevel final : public Component {
 public:
  Mission mission;
  AirportJamEnvironmentGet envGet;
  Handle<SelectiveManager> selectiveManager;
  Handle<AirportJamMovementManager> pathfindingManager;
  Handle<Pool::AirportJamPoolSystem> poolSystem;
  Handle<AirportJamTutorialSelector> tutorialObject;  ///< Only for a mission with a tutorial passenger.
  Handle<Node> groundParent, chairParent, spawnContainer;
  Handle<Label> infoText;         ///< May be left out.
  bool tutorialComplete = false;  ///< In this scene.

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
};

}  // namespace kestrow::AirportJam
