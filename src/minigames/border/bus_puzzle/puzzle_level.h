#pragma once

#include <vector>

#include "minigames/border/bus_puzzle/line_manager.h"

namespace kestrow::BusPuzzle {

/// One layout: the queue, from its head, and the buses packed in the car park, which `Init` puts back where
/// they stood when the layout was made.
class PuzzleLevel final : public Component {
 public:
  std::vector<PeopleColorsAndCounts> levelPeopleColors;
  std::vector<Handle<Node>> buses;

  void Init();
  void DeInit() {}

 private:
  void OnCreate() override;

  std::vector<Vec3> positions;    ///< Each bus's, in the world.
  std::vector<Vec3> quaternions;  ///< Each bus's local rotation, in degrees.
};

/// The layouts, of which one is played.
class PuzzleLevelManager final : public Component {
 public:
  std::vector<Handle<PuzzleLevel>> levels;

  void InitLevel(int index);
  const std::vector<PeopleColorsAndCounts>& SortedColors() const {
    return levels.at(level)->levelPeopleColors;
  }
  void DeInitLevel() {}
  void DeActivateAllLevel();

  int Level() const { return level; }

 private:
  int level = 0;
};

}  // namespace kestrow::BusPuzzle
