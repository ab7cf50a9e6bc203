#pragma once

#include "engine/scene/node.h"

namespace kestrow::BusPuzzle {

/// A bend of the road: a bus whose trigger meets one of its areas takes the heading of `guidedPoint1` and
/// drives on. Of its four areas, one pair is enabled at a time: `L` and `LL` with `LoRF` set, `R` and `RR`
/// otherwise.
class PuzzleGuideToPoint final : public Component {
 public:
  Handle<Node> guidedPoint1;  ///< The heading to take.
  bool LoRF = false;
  Handle<Node> L, R, LL, RR;

  void CheckCollider();
};

}  // namespace kestrow::BusPuzzle
