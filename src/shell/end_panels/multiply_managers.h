#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace kestrow {

class Animator;
class Graphic;
class Label;
class SuccessPanelManager;

/// The arrow that swings over the success panel's multipliers. "Dunso" is only a name.
class DunsoMultiplyManager : public Component {
 public:
  Handle<Animator> animator;  ///< Its float "Speed" swings or holds the arrow.
  Handle<SuccessPanelManager> successPanel;
  int multiplyAmount = 0;  ///< The value under the arrow.

  void OnSuccessPanelOpen() { SetAnimationPlaying(true); }
  void SetAnimationPlaying(bool playing);
  /// The swing's event, as the arrow enters each zone.
  void SetMultiplyer(int multiplyer);
};

/// Gives an arrow the colour of the zone that it is in.
class MultiplyManager : public Component {
 public:
  Handle<Graphic> arrow;
  Color ColorX2, ColorX3, ColorX5;
  Handle<Label> amountText;  ///< Optional: shows `endGameAmount`, multiplied.
  int endGameAmount = 0;
  int currentXMultiply = 0;

  void SetToX(int index);
};

}  // namespace kestrow
