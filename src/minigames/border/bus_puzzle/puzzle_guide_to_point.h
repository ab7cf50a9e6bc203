#pragma once

#include "engine/scene/node.h"

namespace kestrow::BusPuzzle {

/// A bend of the road: a bus whose trigger meets its area takes the heading of `guidedPoint1` and drives on.
/// A bend where the road leads two ways also has a side, and the areas of the bends on either way beyond it:
/// as a bus turns there, the pair of its side is opened and the other pair closed, `L` and `LL` open with
/// `LoRF` set, `R` and `RR` otherwise.
class PuzzleGuideToPoint final : public Component {
 public:
  /// The bend's parts, which the scene builds before the guide: its heading, a child of its node, and the
  /// areas of the bends beyond it; none changes as the level runs.
  struct Settings {
    Handle<Node> guidedPoint1;  ///< The heading to take.
    bool LoRF = false;          ///< The bend sends buses the way of `L` and `LL`, or else of `R` and `RR`.
    /// The nearer bend's area of each way. Both or neither: without them the turn opens and closes nothing.
    Handle<Node> L, R;
    Handle<Node> LL, RR;  ///< The next bend's area of each way; each optional.
  };

  explicit PuzzleGuideToPoint(Settings given) : settings(std::move(given)) {}
  Settings settings;

  /// The way that a bus faces once it has turned here.
  Quat Heading() const { return settings.guidedPoint1->Rotation(); }
  void CheckCollider();
};

}  // namespace kestrow::BusPuzzle
