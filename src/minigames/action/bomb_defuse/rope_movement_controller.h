#pragma once

#include "core/util/scene/resetable.h"
#include "engine/physics/physics.h"
#include "engine/physics/rope.h"
#include "minigames/action/bomb_defuse/board_geometry.h"

namespace kestrow::BombDefuseLevel {

class RopeCollisionCalculator;
class RopeGameManager;
class RopeInputHandler;
class RopeLevelEditor;

/// What the scene gives a plug, once its board's parts are made. The scene owns every part named here; the
/// plug moves its own node, in its board's space, and ends its rope at `ropeEnd`.
struct PlugSettings {
  Handle<Rope> myRope;
  Handle<Node> ropeEnd;            ///< Where the rope leaves the plug.
  Handle<RopeInputHandler> input;  ///< Picks the plug, and says how fast plugs move.
  Handle<RopeCollisionCalculator> calculator;
  Handle<RopeGameManager> gameManager;     ///< The plug moves only while it plays.
  Handle<RopeLevelEditor> editor;          ///< Keeps the board's rule.
  LayerMask boardLayers = LayerMask::All;  ///< What the down ray sees: plugs and slots, not ropes.
  // Board units: the row of end slots, and the heights of a seated and a lifted plug.
  float zPos = kPlugZ;
  float yStartPos = kPlugSeatedY;
  float yUpPos = kPlugLiftedY;
  /// Degrees of the board's x for one "mouse movement" of a drag, about ten pixels; `RopeMovementController`
  /// holds a frame's move to half a board unit.
  float sensitivity = 5;
  /// 1 when the board's x runs to the right of the screen, -1 when it runs to the left.
  float across = 1;
};

/// One plug: it rises out of its slot when picked, follows the finger across the board or slides to a tapped
/// slot at the lifted height, goes back where it came from if that slot is taken or if its rope would pass
/// under another's plug, and drops into a free one.
/// Positions are in the board's space, the plug being the board's child; rays go along the board's down. The
/// plug reads its settings from its first frame on:
///
///     plug->Configure({.myRope = rope, .ropeEnd = tip, ..., .boardLayers = MaskOf(kBoardLayer)});
class RopeMovementController final : public Component, public IResetable {
 public:
  void Configure(PlugSettings given) { settings = std::move(given); }
  PlugSettings settings;

  void MoveTop();
  /// Slides, at the lifted height, over the slot at `target` (in the board's space) and drops in.
  void DropDown(Vec3 target);
  /// Back down into the slot that it was lifted from.
  void PutBack() { DropDown(plugOldPosition); }
  /// Seated at `x` as a board is laid out: the next pick lifts it from there.
  void SetTargetUpPosition(float x);
  void Reseting() override;

  bool Rising() const { return goingUp; }
  bool Sliding() const { return keepMoving; }
  bool Descending() const { return goingDown; }
  bool Dragged() const { return isDrag; }
  /// Lifted, dragged or on its way to a slot: a plug at rest is seated.
  bool Moving() const { return keepMoving || goingDown || goingUp || isDrag; }

 private:
  void OnUpdate() override;
  void Drag();
  void Slide();
  void Descend();
  void Rise();
  std::optional<CastHit> CastDown() const;
  float Speed() const;

  bool keepMoving = false;
  bool goingUp = false;
  bool goingDown = false;
  bool canGoUp = true;
  bool isDrag = false;
  bool isSwipe = false;
  Vec3 plugTargetClickDropPosition;
  Vec3 plugOldPosition;
  Vec3 plugTargetSwipeDropPosition;
  Vec3 plugTargetUpPosition;
  Vec3 plugTargetDownPosition;
};

}  // namespace kestrow::BombDefuseLevel
