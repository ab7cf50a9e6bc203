#pragma once

#include "engine/scene/node.h"

namespace kestrow::BusPuzzle {

/// A bend of the road: a bus whose trigger meets one of its areas takes the heading of `guidedPoint1` and
/// drives on. Of its four areas, one pair is enabled at a time: `L` and `LL` with `LoRF` set, `R` and `RR`
/// otherwise.
class PuzzleGuideToPoint final : public Component {
 public:
  /// The bend's parts, children of its node that the scene builds before the guide; none changes as the
  /// level runs.
  struct Settings {
    Handle<Node> guidedPoint1;  ///< The heading to take.
    bool LoRF = false;          ///< Which pair of areas stays enabled once a bus has turned.
    Handle<Node> L, R;          ///< Both or neither: without them the turn leaves the areas as they are.
    Handle<Node> LL, RR;        ///< Each optional.
  };

  explicit PuzzleGuideToPoint(Settings given) : settings(std::move(given)) {}
  Settings settings;

  /// The way that a bus faces once it has turned here.
  Quat Heading() const { return settings.guidedPoint1->Rotation(); }
  void CheckCollider();
};

}  // namespace kestrow::BusPuzzle
