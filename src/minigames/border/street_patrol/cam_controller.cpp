/*
 * Moves the camera through one check after another. While `isActive_` is set it turns after the
 * aim each frame; a found suspect clears that flag, and a flight or a car's own camera move ends
 * in `Arrive`, which tells the suspect, the rules and the listeners. A search then hands control
 * to the drag until the contraband bar fills. `ReturnTo` puts the camera back under its first
 * parent, and `ComeBack` tells the rules, yet following resumes only in `OnWalkingOn`.
 */
#include "minigames/border/street_patrol/cam_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/char_find_collider.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/contraband_item_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kFlightDelay = 0.15f;

}  // namespace

void CamController::OnLevelInit() {
  settings.mCamera->fieldOfView = kPatrolFieldOfView;
  settings.characterFindCollider->OnCharArrestNLetgo();
  settings.searchHandsAnimator->GetNode().SetActive(false);
  startParent_ = GetNode().Parent();
  // Local to `startParent_`, so the pose still holds after the officer has moved, provided
  // `Attach` comes first.
  startPosRot_ = PositionRotationValues(GetNode(), /*isLocal=*/true);
  isActive_ = true;
  hasCuffed_ = false;
}

void CamController::OnLevelReset() {
  // Takes the search point off the suspect and back under the camera. The arrival timer and the
  // flight's tweens are separate, so both are stopped below.
  EndSearchDrag();
  isActive_ = false;
  settings.characterFindCollider->StopLooking();
  StopAllRoutines();
  tween::Kill(GetNode());
}

void CamController::OnUpdate() {
  if (isDragMovementActive_) {
    dragMovement_->MyUpdate();
    settings.searchHandsAnimator->SetBool("SetSearch", dragMovement_->IsInputDown());
    settings.characterFindCollider->GetNode().LookAt(SearchedPoint());
  }
  if (isActive_) Follow();
}

void CamController::OnPhysicsStep() {
  if (isDragMovementActive_) dragMovement_->MyPhysicsStep();
}

// Covers a share of the remaining turn each frame, so it eases in: at `trackSpeed` 1 and a frame
// of 0.02 s, 2% of the way.
void CamController::Follow() {
  Node& node = GetNode();
  const Vec3 wanted = Normalized(trackedObject_->Position() - node.Position());
  node.SetRotation(LookRotation(Lerp(node.Forward(), wanted, settings.trackSpeed * Time::Delta())));
  const Vec3 aim = settings.verticalTrackedObject->Position();
  settings.characterFindCollider->GetNode().LookAt(aim);
  // Projected after the rotation above, so that the marker fits the view of this frame.
  settings.markerRtra->SetPosition({Vec2(settings.mCamera->WorldToScreen(aim)), 0});
}

Handle<NpcControllerBase> CamController::GetCurrentNpc() const { return settings.rules->Suspect(); }

void CamController::OnFound(NpcControllerBase& npc) {
  isActive_ = false;
  if (npc.isCar()) {
    // A car gets no flight here; its camera move starts in `OnApproaching`.
    LeaveOfficer();
    return dynamic_cast<CarTicket::CarDefinition&>(npc).TurnChar();
  }
  npc.SetToTalkPosition(GetNode());
  FocusOnChar(npc);
}

// A car moves the camera to the place that suits it, with a driver or without, and says when it is there.
void CamController::OnApproaching(NpcControllerBase& npc) {
  if (!npc.isCar()) return;
  // A timer still pending from a flight would call `Arrive` a second time.
  charOpenUIRoutine_.Stop();
  auto& car = dynamic_cast<CarTicket::CarDefinition&>(npc);
  car.MoveCamToCarPosition(GetNode()).OnComplete([this] { Arrive(); });
}

void CamController::LeaveOfficer() {
  Node& node = GetNode();
  // Must be read before the change of parent, since the pose is local and `ReturnTo` applies it
  // under `startParent_`.
  onCameraFocusPosRot_ = PositionRotationValues(node, /*isLocal=*/true);
  node.SetParent(*settings.levelRef);
}

void CamController::FocusOnChar(NpcControllerBase& npc) {
  Node& node = GetNode();
  LeaveOfficer();
  const Vec3 way = npc.GetNode().Position() + kUp * settings.focusUpOffset - node.Position();
  // Measured on the ground but flown along the sloping line. For a `way` of (3, 1, 4) and an
  // offset of 2, the ground distance is 5 and the flight 3. A suspect nearer than the offset gives
  // a negative flight, which backs the camera away.
  const float flight = Length(Vec2(way.x, way.z)) - settings.distanceOffset;
  charOpenUIRoutine_.Stop();
  // Counts the tweens' delay too, so `Arrive` comes as they end: after 1.15 s for a `movementTime`
  // of 1.
  charOpenUIRoutine_ = After(settings.movementTime + kFlightDelay, [this] { Arrive(); });
  tween::Move(node, node.Position() + Normalized(way) * flight, settings.movementTime).SetDelay(kFlightDelay);
  tween::RotateTo(node, LookRotation(way), settings.movementTime).SetDelay(kFlightDelay);
}

void CamController::Arrive() {
  const Handle<NpcControllerBase> npc = GetCurrentNpc();
  // Without a suspect the rules are not told of an arrival.
  if (!npc) return Log::Error("Selected NPC is NULL Something is went wrong_1");
  npc->OnCamFocused();
  settings.rules->Arrived();
  arrived.Fire();
}

// A car may drive off with its bribe, and leaves the camera where it is.
void CamController::OnOffered(Offer offer) {
  // At the verdict the camera becomes a child of a suspect on foot and moves with them until
  // `Attach`.
  if (offer == Offer::Verdict && !GetCurrentNpc()->isCar()) GetNode().SetParent(GetCurrentNpc()->GetNode());
}

void CamController::Attach() { GetNode().SetParent(*startParent_); }

// `Attach` must precede the tweens, because `pose` is local to the first parent, and older tweens
// are killed lest they pull the node elsewhere. Both new tweens last equally long, so the returned
// one marks the end of the whole move.
Tween CamController::ReturnTo(const PositionRotationValues& pose, float seconds) {
  EndSearchDrag();
  Attach();
  tween::Kill(GetNode());
  tween::MoveLocal(GetNode(), pose.Position, seconds);
  return tween::RotateLocal(GetNode(), pose.Rotation, seconds);
}

void CamController::ComeBack() { settings.rules->Returned(); }

void CamController::SetToLetGo() {
  // It leaves the suspect before they turn back to their own affairs.
  ReturnTo(onCameraFocusPosRot_, 1).OnComplete([this] { ComeBack(); });
  GetCurrentNpc()->SetToIdle();
  CloseContraband();
}

void CamController::OnWalkingOn() {
  const Handle<NpcControllerBase> npc = GetCurrentNpc();
  // The exchange comes first in the condition, so the flag is cleared even without a suspect and
  // cannot carry over to the next check.
  if (std::exchange(hasCuffed_, false) && npc) npc->SetPartner();
  settings.characterFindCollider->OnNPCExit();
  settings.characterFindCollider->OnCharArrestNLetgo();
  isActive_ = true;
}

void CamController::SetToSearchSuspect() {
  Node& node = GetNode();
  settings.searchHandsAnimator->GetNode().SetActive(true);
  GetCurrentNpc()->SetToSearch();
  // Kept before the camera closes in; `OnContrabandBarFilled` flies back to it.
  talkPositionRef_ = node.Position();
  tween::Move(node, talkPositionRef_ + node.Forward() * settings.handCloseupDistance, 0.5f)
      .OnComplete([this] { BeginSearchDrag(); });
}

void CamController::BeginSearchDrag() {
  Node& point = *settings.searchPoint;
  point.SetParent(GetCurrentNpc()->GetNode(), Keep::LocalPose);
  point.SetLocalPosition(settings.searchStart);
  const Vec3 at = point.LocalPosition();
  // Built once, around the first start point. With a start of (0, 1.5), an x offset of 0.5 and
  // `minY` of 1, x runs from -0.5 to 0.5 and y from 0.5 to 1.5, so the drag never goes above its
  // start.
  if (!dragMovement_) {
    // The suspect faces the camera, so their right is the screen's left.
    dragMovement_.emplace(point, DragMovement::Options{.xMin = at.x - settings.searchXOffset,
                                                       .xMax = at.x + settings.searchXOffset,
                                                       .yMin = at.y - settings.minY,
                                                       .yMax = at.y,
                                                       .interpolationDivider = 100,
                                                       .interpolationSpeed = 3,
                                                       .isNegatedX = true});
  }
  // The mover outlives a search, so its target is set to the start each time.
  dragMovement_->objectNextPos = at;
  // The press or release may have come while the camera was closing in, so the mover is given the
  // present state.
  Pointer::IsHeld() ? dragMovement_->OnMouseInputDown() : dragMovement_->OnMouseInputUp();
  isDragMovementActive_ = true;
  // Aims the finder before it starts looking, as `OnUpdate` has not yet turned it to the point.
  settings.characterFindCollider->GetNode().LookAt(SearchedPoint());
  settings.characterFindCollider->LookForContraband();
  searching.Fire(true);
}

// The point goes back to the camera, which outlives every suspect.
void CamController::EndSearchDrag() {
  // Makes a repeated call harmless, so `searching` fires false once per search, whichever path
  // ends it.
  if (!std::exchange(isDragMovementActive_, false)) return;
  settings.searchPoint->SetParent(GetNode(), Keep::LocalPose);
  searching.Fire(false);
}

void CamController::OnContrabandBarFilled(ContrabandItemController& item) {
  selectedContraband_ = item;
  EndSearchDrag();
  settings.characterFindCollider->StopLooking();
  // As a child of the camera, the item travels along on the flight back below.
  item.ChangeObjectToParent(GetNode());
  settings.searchHandsAnimator->GetNode().SetActive(false);
  settings.streetCop_UIManager->HideContrabandBar();
  tween::Move(GetNode(), talkPositionRef_, 1.75f).OnComplete([this] {
    settings.streetCop_UIManager->SetSearchContrabandSelections();
  });
}

void CamController::CloseContraband() {
  settings.characterFindCollider->OnContrabandExit();
  // An item is selected only once the bar has filled; otherwise the suspect closes their own.
  // Clearing it keeps the next check from closing this item again.
  selectedContraband_ ? selectedContraband_->CloseObject() : GetCurrentNpc()->CloseContraband();
  selectedContraband_ = nullptr;
}

}  // namespace kestrow::CopPatrol
