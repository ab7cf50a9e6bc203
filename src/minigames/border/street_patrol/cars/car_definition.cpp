#include "minigames/border/street_patrol/cars/car_definition.h"

#include "art/vehicles/blueprint.h"
#include "art/vehicles/vehicle.h"
#include "core/localization/localizator.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/border/street_patrol/cars/car_ui_id_card.h"

namespace kestrow::CarTicket {
namespace {

// Measured for a car of the usual size, and grown with the car.
constexpr float kBesideDriver = 4, kAboveDriver = 1.9f;
/// But never higher than this over the seated driver's face, of which that share of the seated height is the
/// middle: the driver of a low car sits low, and from the usual height her roof cut her brow.
constexpr float kOverFace = 0.55f, kFaceShare = 0.8f;
/// From the car's forward to the way that the camera looks in at the driver's window.
const Vec3 kIntoWindow{5, 90, 0};
constexpr float kTowCut = 0.25f;
constexpr float kTurnToExit = 0.65f, kDriveToExit = 1.65f;
/// A car that leaves pulls out into the free lane this far ahead, in its own lengths' units, in this share of
/// its drive, and then turns straight and goes along the lane.
constexpr float kPullOutAhead = 8, kPullOutShare = 0.4f, kStraighten = 0.3f;

}  // namespace

void CarDefinition::OnLevelInit() {
  Node& node = GetNode();
  if (settings.check.isVIDEO) {
    Node& badge = *settings.videoBadge;
    badge.SetPosition(node.Position() + kUp * settings.videoIconUpAmount);
    badge.LookAt(settings.camTransformCarTicket->Position());
    badge.SetEuler({0, badge.Euler().y + 180, 0});
  }
  startParent_ = node.Parent();
  startPosRot_ = PositionRotationValues(node, /*isLocal=*/true);
  if (settings.carShakeAnimator) settings.carShakeAnimator->Play("Shake");
  settings.mCollider->SetEnabled(true);
  SetOutline(false);
  if (settings.carCharAnimator) settings.carCharAnimator->GetNode().SetActive(false);
  settings.vehicle->SetWindowOpen(0);
}

void CarDefinition::OnLevelReset() {
  tween::Kill(GetNode());
  if (settings.carCharAnimator) settings.carCharAnimator->GetNode().SetActive(false);
  GetNode().SetParent(startParent_);
  startPosRot_.ReSetTransformValues(GetNode(), /*isLocal=*/true);
}

void CarDefinition::SetOutline(bool shown) { settings.vehicle->Renderer().outline.shown = shown; }

void CarDefinition::TurnChar() {
  SetOutline(true);
  if (!IsContainChar()) return;
  Animator& driver = *settings.carCharAnimator;
  driver.GetNode().SetActive(true);
  driver.Play("Sitting");
  driver.Play("A_L_Silent");
  driver.SetTrigger("Turn");
  settings.vehicle->SetWindowOpen(1);
}

Tween CarDefinition::MoveCamToCarPosition(Node& cam) {
  tween::Complete(cam);
  if (settings.carShakeAnimator) settings.carShakeAnimator->Play("Idle");
  settings.card->SetIDCardData(carCardData_);
  settings.mCollider->SetEnabled(false);

  const Node& car = GetNode();
  const float size = car.Scale().x;
  PositionRotationHolder target{settings.camFrontPoint, settings.camFrontRot};
  if (IsContainChar()) {
    const Node& seat = settings.vehicle->DriverSeat();
    const float face = seat.Position().y + kSeatedFigureHeight * seat.Scale().y * kFaceShare;
    target.position = car.Position() - car.Right() * (kBesideDriver * size);
    target.position.y = std::min(target.position.y + kAboveDriver * size, face + kOverFace);
    target.rotation = ToEuler(LookRotation(car.Rotation() * FromEuler(kIntoWindow) * kForward, car.Up()));
  }
  tween::Move(cam, target.position, settings.camMovementTime);
  return tween::Rotate(cam, target.rotation, settings.camMovementTime);
}

void CarDefinition::OnTowCarCamera(Node& cam) {
  if (settings.carShakeAnimator) settings.carShakeAnimator->Play("Idle");
  tween::Kill(cam);
  tween::Move(cam, settings.camFrontPoint, kTowCut);
  tween::Rotate(cam, settings.camFrontRot, kTowCut);
}

void CarDefinition::SetToIdle() { settings.mCollider->SetEnabled(false); }

// The turn is the one that takes the car's forward onto the way out, set as its whole rotation, which for a
// car that stands square to the world is the same thing.
//
// Straight at the exit point, a car would cross the cars parked ahead of it in its lane: it pulls out into
// the exit's lane first.
void CarDefinition::MoveOutsideOfView() {
  Node& node = GetNode();
  const Vec3 from = node.Position();
  Vec3 target = settings.carExitPoint->Position();
  target.y = from.y;
  const float ahead = (target.z > from.z ? 1 : -1) * kPullOutAhead * node.Scale().x;
  const Vec3 pullOut{target.x, from.y, from.z + ahead};
  tween::RotateTo(node, FromToRotation(node.Forward(), Normalized(pullOut - from)), kTurnToExit);
  tween::Move(node, pullOut, kDriveToExit * kPullOutShare).OnComplete([car = Handle(node), target] {
    if (!car) return;
    tween::RotateTo(*car, LookRotation(target - car->Position()), kStraighten);
    tween::Move(*car, target, kDriveToExit * (1 - kPullOutShare));
  });
}

void CarDefinition::SetCarInfos(const CarInfoData& data) {
  for (int line = 0; line < std::ssize(data.info); ++line)
    carCardData_.carInfo[line].itemText = Localizator::Localize(data.info[line], "");
}

}  // namespace kestrow::CarTicket
