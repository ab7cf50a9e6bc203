#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace kestrow::kit {

// The kit's moves. All ignore the time scale, and take a node whose resting scale is 1.

/// Shows the node and grows it from nothing, with overshoot. Chain `SetDelay` to stagger a row.
Tween PopIn(Node& node);
/// Shrinks it away, then hides it at its resting scale.
Tween PopOut(Node& node);
/// One quick swell: something has arrived here.
Tween Bump(Node& node);
/// A shake of the head: not yet.
Tween Refuse(Node& node);

// These go on until they are killed.
Tween Pulse(Node& node);
Tween Wiggle(Node& node);
Tween Spin(Node& node);
/// The slow lean of someone who stands and talks. Unlike the rest, it keeps to the time scale.
Tween Sway(Node& node);

using Move = std::function<Tween(Node&)>;

/// Plays a move from the start whenever its node is shown. Hiding the node or disabling this ends the move
/// and puts scale and rotation back.
class PlayWhenShown final : public Component {
 public:
  explicit PlayWhenShown(Move move) : move_(std::move(move)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  Move move_;
  Tween tween_;
  Vec3 restingScale_;
  Vec3 restingEuler_;
};

/// Pops the node in, `delay` seconds after each time that it is shown.
void PopWhenShown(Node& node, float delay);

}  // namespace kestrow::kit
