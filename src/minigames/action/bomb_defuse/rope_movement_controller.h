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

/// One plug: it rises out of its slot when picked, follows the finger across the board or slides to a tapped
/// slot at the lifted height, goes back where it came from if that slot is taken or if its rope would pass
/// under another's plug, and drops into a free one.
/// Positions are in the board's space, the plug being the board's child; rays go along the board's down.
class RopeMovementController final : public Component, public IResetable {
 public:
  Handle<Rope> myRope;
  Handle<Node> ropeEnd;  ///< Where the rope leaves the plug.
  Handle<RopeInputHandler> input;
  Handle<RopeCollisionCalculator> calculator;
  Handle<RopeGameManager> gameManager;
  Handle<RopeLevelEditor> editor;          ///< Keeps the board's rule.
  LayerMask boardLayers = LayerMask::All;  ///< What the down ray sees: plugs and slots, not ropes.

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
  std::optional<CastHit> raycastHit;
  float zPos = kPlugZ;
  float yStartPos = kPlugSeatedY;
  float yUpPos = kPlugLiftedY;
  float sensitivity = 5;
  /// 1 when the board's x runs to the right of the screen, -1 when it runs to the left.
  float across = 1;

  void MoveTop();
  /// Slides, at the lifted height, over the slot at `target` (in the board's space) and drops in.
  void DropDown(Vec3 target);
  void SetTargetUpPosition(float x);
  void ResetInGame();
  void Reseting() override;

 private:
  void OnUpdate() override;
  void Drag();
  void Slide();
  void Descend();
  void Rise();
  std::optional<CastHit> CastDown() const;
  float Speed() const;
};

}  // namespace kestrow::BombDefuseLevel
