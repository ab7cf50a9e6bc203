#pragma once

#include "engine/scene/node.h"

namespace kestrow::BusPuzzle {

class LineManager;
class PuzzleParkManager;

/// Boards the head of the queue onto the first parked bus of its colour with a seat still free: one person
/// a check, and each re-placement of the queue starts the next.
class PuzzleTransferManager final : public Component {
 public:
  Handle<LineManager> lineManager;
  Handle<PuzzleParkManager> puzzleParkManager;

  /// Starts a check, 0.1 s from now; several may wait at once.
  void Check();

 private:
  Routine Boarding();
};

}  // namespace kestrow::BusPuzzle
