/*
 * Turns the finger's drag into an aim, casts a beam along it and reads the plate of the car it
 * meets. The drag moves two nested nodes, and late in the frame the selection casts a sphere from
 * the roof towards the aim. A car under the beam is first entered, then held frame after frame
 * until its bar is full, which starts the chase and stops the casting. From then on the beam just
 * follows that car, until clearing the selection lets it search again.
 */
#include "minigames/border/read_plate/car_plate_selection.h"

#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/physics/collider.h"
#include "minigames/border/read_plate/car_plate_level.h"
#include "minigames/border/read_plate/car_plate_police_car.h"
#include "minigames/border/read_plate/car_plate_ui.h"
#include "minigames/border/read_plate/selectable_car.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::CarPlateCheck {
namespace {

/// Where the beam ends over a car: the car's body, a little above its middle.
constexpr Vec3 kOverTheCar{0, 0.5f, 0};

/// The world height of the middle of a car's box. Its root stands on the road: an aim raised only above that
/// brought the beam down onto the road short of a car that it had only grazed, and the car was never read.
float MiddleHeightOf(const SelectableCar& car) {
  Node& body = car.GetTurnP();
  const auto* box = body.Find<BoxCollider>(Among::All);
  if (!box) return car.GetNode().Position().y;
  // The box's centre is in its node's own units, hence the scale: a node at height 0.2 with a
  // centre of 0.5 and a scale of 2 gives 1.2.
  return box->GetNode().Position().y + box->center.y * box->GetNode().Scale().y;
}

}  // namespace

// ---- The beam's look.

void CastRayLineRendPositioner::OnLevelInit() {
  SetPlateSquareAnim(false);
  SetLineRends(true);
}

void CastRayLineRendPositioner::SetLineRends(bool shown) {
  settings.lineRendsHolder->SetActive(shown);
  settings.squareSprite->SetActive(shown);
}

void CastRayLineRendPositioner::SetPlateSquareAnim(bool scaled) {
  settings.plateSquareAnimator->SetBool("isScaled", scaled);
}

void CastRayLineRendPositioner::RepositionLines(Vec3 start, Vec3 end) {
  Node& square = *settings.squareSprite;
  // The square is placed and turned before the lines are set, because their ends are read from its
  // corners, which move with it.
  square.SetPosition(end + upVector);
  square.LookAt(start);
  for (int i = 0; i < std::ssize(settings.pointRenderers); ++i)
    settings.pointRenderers[i]->points = {start, settings.squarePoints[i]->Position()};
}

// ---- Selection.

void RaycastCarSelection::OnLevelInit() {
  layerMask = ~MaskOf(kIgnoredLayer);
  settings.rendPositioner->OnLevelInit();
  selectedNpc = {};
  maxRayDistance = kReach;
  isCastActive = true;
}

void RaycastCarSelection::OnLevelReset() {
  isCastActive = false;
  settings.rendPositioner->SetLineRends(false);
}

void RaycastCarSelection::MyUpdate() {
  if (isCastActive) return CastSelectionRay();
  // The plate has been read: the beam is pinned to the car without a cast, so nothing that comes
  // between can take the selection away.
  if (selectedNpc) {
    settings.rendPositioner->RepositionLines(settings.rayStartPosition->Position(),
                                             selectedNpc->GetTurnP().Position() + kOverTheCar);
  }
}

void RaycastCarSelection::CastSelectionRay() {
  const Vec3 start = settings.rayStartPosition->Position();
  // The aim gives only the direction. An aim 10 units away still sends the beam its full 25.
  rayDir = Normalized(settings.rayFinalPosition->Position() - start);
  const auto hit = Physics::SphereCast({start, rayDir}, settings.sphereCastSize,
                                       {.maxDistance = maxRayDistance, .layers = layerMask});
  if (!hit) {
    // Worked out before the selection is cleared, which shortens the reach: a beam that slips off
    // a car ends at 30 in this frame and at 25 from the next.
    rayHitPoint = start + rayDir * maxRayDistance;
    OnCarUnSelected();
    return settings.rendPositioner->RepositionLines(start, rayHitPoint);
  }
  Node* parent = hit->GetNode().Parent();
  if (SelectableCar* car = parent ? parent->Find<SelectableCar>() : nullptr) {
    if (car == selectedNpc.Get()) {
      OnStayOnSelectedNpc();
    } else {
      OnEnterSelectedNpc(*car);
    }
    rayHitPoint = hit->point;
    return settings.rendPositioner->RepositionLines(start, hit->GetNode().Position() + kOverTheCar);
  }
  OnCarUnSelected();
  rayHitPoint = hit->point;
  settings.rendPositioner->RepositionLines(start, rayHitPoint);
}

void RaycastCarSelection::OnEnterSelectedNpc(SelectableCar& car) {
  DataModel::IsGasPedalTutorialActive = false;
  CarPlateUIControlller& ui = *settings.uIControlllerRef;
  ui.SetBoostButton(false);
  settings.gasButtonIEventHandler->CloseBoost();
  // The plate belongs to the driver whose turn it is, not to the car, so whichever car the beam
  // meets shows the same one until the level moves on to another driver.
  const std::string& plate = settings.levelManager->GetLevelChar().licencePlate;
  settings.uiShower->SetCarPlate(true, plate, &car.GetTurnP());
  car.ShowPlate(plate);
  Node& aim = *settings.rayFinalPosition;
  // Only the height changes, and only on entering the car; across and along, the aim stays where
  // the finger left it.
  aim.SetPosition({aim.Position().x, MiddleHeightOf(car) + settings.upPositionerValue, aim.Position().z});
  // The longer reach keeps a car at the edge from flickering in and out: one 27 units away is not
  // picked up, but one already held is kept.
  maxRayDistance = kReachOnACar;
  // A car left for another keeps its outline: only clearing the selection puts one out.
  selectedNpc = car;
  car.SetOutline(true);
  settings.rendPositioner->SetPlateSquareAnim(true);
}

void RaycastCarSelection::OnStayOnSelectedNpc() {
  // Called once for each frame that the beam stays on the car; nothing below runs until it reports
  // the bar full.
  if (!settings.uiShower->UpCarFillBar()) return;
  SelectableCar& car = *selectedNpc;
  // The driver is tied to the car first, because the card below is filled from what the car
  // retains.
  car.SetRetainedData(settings.levelManager->GetLevelChar());
  settings.policeCarRef->SendBackOfCar(car);
  settings.uIControlllerRef->SetIDCardData(car.RetainedData());
  // Ends the casting, so that the chase is started once and not again in the next frame.
  isCastActive = false;
  car.SetOnChase(true);
}

void RaycastCarSelection::OnCarUnSelected() {
  // The cast calls this in every frame that it meets no car, so without a selection it must do
  // nothing.
  if (!selectedNpc) return;
  maxRayDistance = kReach;
  selectedNpc->SetOutline(false);
  selectedNpc = {};
  settings.uIControlllerRef->SetBoostButton(true);
  settings.uiShower->SetCarPlate(false, "", nullptr);
  // Undoes the stop made when the plate was read; clearing the selection is what lets the beam
  // search again after a chase.
  isCastActive = true;
  settings.rendPositioner->SetPlateSquareAnim(false);
}

void RaycastCarSelection::OnCarPullOver() {
  // Just the reach and the look change here, as in OnCarLetGO: the selection and isCastActive stay
  // as they are.
  maxRayDistance = kReach;
  settings.rendPositioner->SetLineRends(false);
}

void RaycastCarSelection::OnCarLetGO() {
  maxRayDistance = kReach;
  settings.rendPositioner->SetLineRends(true);
}

// ---- The aim.

void CastRayPointDrag::OnLevelInit() {
  settings.raycastCarSelection->OnLevelInit();
  // The start of the aim is taken afresh at each init, which works for a replay because the reset
  // has put both nodes back there.
  hObjectLocalPos = settings.horizontalDragObject->LocalPosition();
  vObjectLocalPos = settings.verticalDragObject->LocalPosition();
  // The movers are built at the first init and kept, so bounds or speeds changed in the settings
  // later do not reach them.
  if (!dragMovement) {
    dragMovement.emplace(settings.horizontalDragObject,
                         DragMovement::Options{.xMin = settings.horizontalMinMax.x,
                                               .xMax = settings.horizontalMinMax.y,
                                               .interpolationDivider = settings.interpolationDivider,
                                               .interpolationSpeed = settings.interpolationSpeed});
    verticalDragMovement.emplace(
        settings.verticalDragObject,
        DragMovement::Options{.yMin = settings.verticalMinMax.x,
                              .yMax = settings.verticalMinMax.y,
                              .interpolationDivider = settings.interpolationDivider_2,
                              .interpolationSpeed = settings.interpolationSpeed_2});
  }
  dragMovement->isInputLocked = verticalDragMovement->isInputLocked = false;
  isActive = true;
}

void CastRayPointDrag::OnLevelReset() {
  isActive = false;
  ResetRayCasterTarget();
  settings.raycastCarSelection->OnLevelReset();
  settings.raycastCarSelection->CastSelectionRay();
}

void CastRayPointDrag::ResetRayCasterTarget() {
  settings.horizontalDragObject->SetLocalPosition(hObjectLocalPos);
  settings.verticalDragObject->SetLocalPosition(vObjectLocalPos);
  // The movers' targets go back along with the nodes, or the next drag step would pull the aim
  // towards the old point. Both movers are created together, so one check covers the two; before
  // the first init there are none.
  if (dragMovement) {
    dragMovement->objectNextPos = hObjectLocalPos;
    verticalDragMovement->objectNextPos = vObjectLocalPos;
  }
}

bool CastRayPointDrag::Reads() const {
  return isActive && !isGasPedalTutorialActive && dragMovement && !LevelSkeleton::IsCaptainSpeaking();
}

void CastRayPointDrag::OnUpdate() {
  if (!Reads()) return;
  dragMovement->MyUpdate();
  verticalDragMovement->MyUpdate();
}

void CastRayPointDrag::OnPhysicsStep() {
  if (!Reads()) return;
  dragMovement->MyPhysicsStep();
  verticalDragMovement->MyPhysicsStep();
}

// Not held back by Reads: with the drag locked the beam must still follow the moving cars. Running
// late, it starts from where the roof is after this frame's updates.
void CastRayPointDrag::OnLateUpdate() { settings.raycastCarSelection->MyUpdate(); }

}  // namespace kestrow::CarPlateCheck
