#pragma once

#include <utility>
#include <vector>

#include "core/util/motion/position_rotation_values.h"
#include "engine/base/event.h"
#include "engine/render/texture.h"
#include "minigames/border/street_patrol/patrol_records.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"

namespace kestrow {
class Animator;
class Collider;
class Figure;
}  // namespace kestrow

namespace kestrow::CopPatrol {

class CharCatherController;
class ContrabandItemController;
class IDCartController;
class NpcDialogController;
class PoliceMovementRoadController;
class TakeDownCrew;

/// A pedestrian with a story.
class NpcController final : public NpcControllerBase {
 public:
  /// What the scene gives a suspect once it has dressed them, which it owns; none of it changes as the level
  /// runs. Required but where said; lengths are in world units, speeds in units a second.
  struct Settings {
    Check check;          ///< Their record's check, which the rules read: its video, the act, a run.
    NPCIDCartData myID;   ///< Their ID card's name and record; its guilt is what an arrest is judged by.
    Sprite profilePhoto;  ///< On the ID card.
    NPCDialogs myDialog;  ///< Step by step, each with two replies; the records end it with a decision.
    /// The screen's card and dialogue, which show this one's as the camera comes to rest on them.
    Handle<IDCartController> idCard;
    Handle<NpcDialogController> dialog;
    Handle<Node> videoBadge;  ///< Shared by everyone whose check costs a video or who is caught in the act,
    float videoIconUpAmount = 0;       ///< and raised this far over their feet.
    Handle<Node> officer;              ///< Whom a runner keeps his distance from.
    Handle<TakeDownCrew> crew;         ///< Who take them away once cuffed.
    Handle<Figure> figure;             ///< The body, on a child of this node.
    Handle<Collider> myCollider;       ///< What the finder finds; on this node.
    Handle<Node> handCuffs;            ///< On the body, hidden until they are cuffed.
    Handle<Node> closeObj;             ///< Shown until they are dealt with.
    Handle<Node> partnerNpc;           ///< Optional: a companion, who leaves once they are dealt with.
    bool isDontTurnToFaceCop = false;  ///< Stays facing the companion as the officer talks to them.
    std::vector<Handle<ContrabandItemController>> myContraBands;  ///< On the body; may be none.

    // A runner's, required where `check.isrunner`: his own road and dodge, and his speed, which follows the
    // distance to the officer.
    Handle<PoliceMovementRoadController> runRoadController;
    Handle<CharCatherController> charCatherController;
    float distanceMin = 0, distanceMax = 1;  ///< Reversed for one who speeds up when the officer is close.
    float speedMin = 0, speedMax = 1;        ///< Never reversed.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<> partnerLeft;

  const Check& check() const override { return settings.check; }
  void OnLevelInit() override;
  void OnLevelReset() override;
  bool IsCriminal() const override { return settings.myID.isCriminal; }

  void SetToTalkPosition(const Node& cam) override;
  void OnCamFocused() override;
  void OnStartTalk() override { SetTalking(true); }
  void SetToSearch() override;
  void CloseContraband() override;
  void SetToIdle() override;

  void OnRemainingArrest() override;
  void OnHandCuffs() override;
  void SendCartMoverCop() override;
  void SetPartner() override;

  void SetToRunStart() override;
  void SetToRun() override;
  void OnJumpCatched() override;
  void OnJumpEscaped() override;

 private:
  void OnUpdate() override;

  Animator& MAnimator() const;
  void SetTalking(bool talking);
  void TurnRound(std::string_view state);
  void SetRunSpeed(float share);
  Routine SprintOff();

  PositionRotationValues startPosRot_;
  Vec3 targetLookPos_;
  RoutineHandle coCurrentRunRoutine_;
};

}  // namespace kestrow::CopPatrol
