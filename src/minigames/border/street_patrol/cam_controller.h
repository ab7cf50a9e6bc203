#pragma once

#include <optional>
#include <utility>

#include "core/util/motion/drag_movement.h"
#include "core/util/motion/position_rotation_values.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "minigames/border/street_patrol/patrol_rules.h"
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
class StreetCop_UIManager;

inline constexpr float kPatrolFieldOfView = 60;

/// The camera: it follows the officer's aim, flies to whoever is found, and stages the search, the let-go,
/// the arrest and the two ends of a chase. It tells the rules when it has arrived and when it is back.
class CamController final : public Component, public ILevelItem, public IPatrolListener {
 public:
  /// All that the scene gives the camera, once, as it makes it; it owns none of it. Distances are the
  /// town's (an officer stands 2.8 tall) and times are in scaled seconds. Every handle is required.
  struct Settings {
    Handle<PatrolRules> rules;                        ///< Hears when it has arrived and when it is back.
    Handle<StreetCop_UIManager> streetCop_UIManager;  ///< Whose search bar and verdicts it opens.
    Handle<Node> levelRef;   ///< The variant, which holds the camera while it flies to a suspect.
    Handle<Camera> mCamera;  ///< On this node.
    Handle<CharFindCollider> characterFindCollider;         ///< On a child, which turns to the aim.
    Handle<CameraPositionByCharacter> positionByCharacter;  ///< On this node.

    // ---- Following the aim
    Handle<Node> trackedObject;          ///< The camera turns towards it,
    float trackSpeed = 1;                ///< by this share of the way a second.
    Handle<Node> verticalTrackedObject;  ///< The finder points at it,
    Handle<Node> markerRtra;             ///< and this marker of the screen is drawn over it.

    // ---- Flying to a suspect
    float focusUpOffset = 0;   ///< The height on the suspect that it flies towards,
    float distanceOffset = 0;  ///< and how far short of the suspect it stops.
    float movementTime = 1;    ///< Of the flight, after a pause of 0.15.

    // ---- A search
    Handle<Animator> searchHandsAnimator;  ///< The player's hands, before the lens.
    float handCloseupDistance = 0;         ///< How far it moves in, to stand still while the player searches.
    /// What the player's drag moves over the suspect, from `searchStart` in the suspect's own space; the
    /// finder points at it. The camera stays put, so that the drag moves the search and not the street.
    Handle<Node> searchPoint;
    Vec3 searchStart;         ///< Local to the suspect: about the middle of the body.
    float searchXOffset = 0;  ///< The drag reaches this far to each side,
    float minY = 0;           ///< and this far down.
  };

  explicit CamController(Settings given)
      : settings(std::move(given)), trackedObject_(settings.trackedObject) {}

  Settings settings;

  Event<> arrived;
  Event<bool> searching;  ///< As the player's hands go to work, and as they leave off.
  Event<> takenAway;      ///< An arrested suspect's take-down or cart ride begins.

  void OnLevelInit() override;
  void OnLevelReset() override;

  /// The suspect in hand, as the rules have it.
  Handle<NpcControllerBase> GetCurrentNpc() const;
  /// Turns towards something else for a while; answers what it turned towards before.
  Handle<Node> Track(Handle<Node> target) { return std::exchange(trackedObject_, std::move(target)); }

  // ---- A search
  void SetToSearchSuspect();
  bool IsSearching() const { return isDragMovementActive_; }
  /// Where the search is, while there is one.
  Vec3 SearchedPoint() const { return settings.searchPoint->Position(); }
  /// The item flies to the camera, which then goes back to where it talked.
  void OnContrabandBarFilled(ContrabandItemController& item);

  /// Someone who was caught in the act turns round, and their victim gets away.
  void RemainingArrestRePos();
  void CameraShake();

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  void OnFound(NpcControllerBase& npc) override;
  void OnApproaching(NpcControllerBase& npc) override;
  void OnOffered(Offer offer) override;
  void OnLettingGo(bool /*pressed*/) override { SetToLetGo(); }
  void OnArresting() override { Attach(); }
  void OnArrested(bool runs) override { SetToArrest(runs); }
  void OnWalkingOn() override;
  void OnChaseContinued() override;
  void OnLeapt(bool catches) override;

  void Follow();
  /// Back to where the camera was before it flew to the suspect who is let go.
  void SetToLetGo();
  /// The handcuffs, or a runner who sprints off while the camera goes back to its start.
  void SetToArrest(bool runs);
  /// Leaves the officer where the camera stands, to come back there after the check.
  void LeaveOfficer();
  void FocusOnChar(NpcControllerBase& npc);
  void Arrive();
  void Attach();
  Tween ReturnTo(const PositionRotationValues& pose, float seconds);
  void ComeBack();

  void BeginSearchDrag();
  void EndSearchDrag();
  void CloseContraband();

  void ArrestNotRunner();
  void TakeAway();
  void ArrestRunner();
  void SetToJumpCatch();
  void SetToJumpFail();

  Handle<Node> trackedObject_;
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
  bool hasCuffed_ = false;  ///< Whose companion leaves as the officer walks on.
};

}  // namespace kestrow::CopPatrol
