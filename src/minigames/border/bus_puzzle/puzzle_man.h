#pragma once

#include "engine/animation/animator.h"
#include "minigames/border/bus_puzzle/puzzle_color.h"

namespace kestrow::BusPuzzle {

class PuzzleCar;
class PuzzleTransferManager;

/// A person in the queue: steps forward as the head boards, and at the head runs straight at a bus of its
/// colour, boarding whichever bus it reaches first, or vanishing 1.5 s after it set off.
class PuzzleMan final : public Component {
 public:
  PuzzleColor puzzleColor = PuzzleColor::Blue;
  float fSpeed = 0.2f;      ///< Distance a step.
  float dstDivider = 0.2f;  ///< What a step takes off the way still to go.
  Handle<Animator> animator;
  Handle<PuzzleTransferManager> puzzleParkManager;  ///< The scene's boarding check.

  /// Its place `index` in a queue of `peopleLeft`; the last in the queue starts a boarding check.
  void CheckLastMan(int peopleLeft, int index);
  void Runway(PuzzleCar& bus);
  void GoesNewPosition(Vec3 localNewPosition);

  bool IsPositioning() const { return positioning; }

  /// Seconds from setting off for a bus to vanishing.
  static constexpr float kRunSeconds = 1.5f;

 private:
  Routine RunWay(Handle<PuzzleCar> bus);
  /// The distance is the queue's, which the step does not use: it always goes the same way.
  Routine GetPosition(Vec3 localNewPosition);
  void Play(std::string_view state);

  bool positioning = false;
};

}  // namespace kestrow::BusPuzzle
