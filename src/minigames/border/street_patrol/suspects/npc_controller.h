#pragma once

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
  Handle<IDCartController> idCard;
  Handle<NpcDialogController> dialog;
  Handle<Node> videoBadge;  ///< Shared by everyone whose check costs a video.
  Handle<Node> officer;     ///< Whom a runner keeps his distance from.
  Handle<TakeDownCrew> crew;
  Handle<Figure> figure;
  Handle<Collider> myCollider;
  Handle<Node> handCuffs;
  Handle<Node> closeObj;    ///< Shown until they are dealt with.
  Handle<Node> partnerNpc;  ///< Optional.
  std::vector<Handle<ContrabandItemController>> myContraBands;

  NPCIDCartData myID;
  Sprite profilePhoto;
  NPCDialogs myDialog;
  float videoIconUpAmount = 0;
  bool isDontTurnToFaceCop = false;

  // For a runner, whose speed follows the distance to the officer.
  Handle<PoliceMovementRoadController> runRoadController;
  Handle<CharCatherController> charCatherController;
  float distanceMin = 0, distanceMax = 1;  ///< Reversed for one who speeds up when the officer is close.
  float speedMin = 0, speedMax = 1;        ///< Never reversed.

  Event<> partnerLeft;

  void OnLevelInit() override;
  void OnLevelReset() override;
  bool IsCriminal() const override { return myID.isCriminal; }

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
