#pragma once

#include <optional>

#include "core/util/motion/drag_movement.h"
#include "core/util/motion/position_rotation_values.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class Animator;
class Camera;
class CameraPositionByCharacter;
}  // namespace kestrow

namespace kestrow::CopPatrol {

class CharFindCollider;
class ContrabandItemController;
class NpcControllerBase;
class StreetCop_GameManager;
class StreetCop_UIManager;

inline constexpr float kPatrolFieldOfView = 60;

/// The camera, which conducts each check: it follows the officer's aim, flies to whoever is found, and stages
/// the search, the let-go, the arrest and the two ends of a chase.
class CamController final : public Component, public ILevelItem {
 public:
  Handle<StreetCop_GameManager> game;
  Handle<StreetCop_UIManager> streetCop_UIManager;
  Handle<Camera> mCamera;
  Handle<CharFindCollider> characterFindCollider;
  Handle<CameraPositionByCharacter> positionByCharacter;

  Handle<Node> trackedObject;          ///< The camera turns towards it.
  Handle<Node> verticalTrackedObject;  ///< The finder points at it.
  Handle<Node> markerRtra;             ///< Drawn over it.
  float trackSpeed = 1;

  float focusUpOffset = 0;   ///< The height on a suspect that it flies towards,
  float distanceOffset = 0;  ///< and how far short it stops.
  float movementTime = 1;

  Handle<Animator> searchHandsAnimator;
  float handCloseupDistance = 0;
  float searchXOffset = 0;  ///< A search reaches this far to each side,
  float minY = 0;           ///< and this far down.

  Event<> arrived;
  Event<bool> searching;  ///< As the player's hands go to work, and as they leave off.
  Event<> takenAway;      ///< An arrested suspect's take-down or cart ride begins.

  void OnLevelInit() override;
  void OnLevelReset() override;
  void SetActive(bool following) { isActive_ = following; }

  // ---- A check
  void FocusOnChar(NpcControllerBase& npc);
  Handle<NpcControllerBase> GetCurrentNpc() const { return selectedNpc_; }
  bool GetCriminal() const;
  void OnOpenTalk();
  void SetToLetGo();

  // ---- A search
  void SetToSearchSuspect();
  bool IsSearching() const { return isDragMovementActive_; }
  void SetContraband(ContrabandItemController& item);
  void OnContrabandBarFilled();

  // ---- An arrest
  void OnRemainingArrestButtonsPressed() { Attach(); }
  /// Says whether the suspect runs.
  bool SetToArrest();
  /// Someone who was caught in the act turns round, and their victim gets away.
  void RemainingArrestRePos();

  // ---- A chase
  void OnContinueRunPressed();
  void CameraShake();
  void SetToJumpCatch();
  void SetToJumpFail();

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void Follow();
  void Arrive();
  void OpenSelections();
  void Attach();
  Tween ReturnTo(const PositionRotationValues& pose, float seconds);
  void EndLevel();
  void WalkOn();

  void BeginSearchDrag();
  void EndSearchDrag();
  void CloseContraband();

  void ArrestNotRunner();
  void TakeAway();
  void OnArrestNotRunnerContinue();
  void ArrestRunner();
  void OfferChase();
  void ReportWanted() const;

  Handle<NpcControllerBase> selectedNpc_;
  Handle<ContrabandItemController> selectedContraband_;
  Handle<Node> startParent_;
  PositionRotationValues startPosRot_;
  PositionRotationValues onCameraFocusPosRot_;
  Vec3 talkPositionRef_;
  /// Made at the first search, whose range serves for the later ones too.
  std::optional<DragMovement> dragMovement_;
  RoutineHandle charOpenUIRoutine_;
  bool isDragMovementActive_ = false;
  bool isActive_ = false;
};

}  // namespace kestrow::CopPatrol
