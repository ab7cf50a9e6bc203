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
  /// What the scene gives as it makes the person; none of it changes.
  struct Settings {
    PuzzleColor puzzleColor = PuzzleColor::Blue;  ///< The buses that it boards.
    float fSpeed = 0.2f;                          ///< Distance a step, in world units, 50 steps a second.
    float dstDivider = 0.2f;                      ///< What a step takes off the way still to go, of 1.
    Handle<Animator> animator;  ///< Its body's, with "Idle" and "Run"; left out, it does not animate.
  };
  explicit PuzzleMan(Settings given) : settings(std::move(given)) {}
  Settings settings;
  /// The scene's boarding check, which the line hands it as it joins; left out, the last of the queue starts
  /// none.
  Handle<PuzzleTransferManager> puzzleParkManager;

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
