#include "minigames/border/bus_puzzle/puzzle_car.h"

#include "engine/base/log.h"
#include "engine/frame/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "minigames/border/bus_puzzle/puzzle_guide_to_point.h"
#include "minigames/border/bus_puzzle/puzzle_park_manager.h"

namespace kestrow::BusPuzzle {
namespace {

constexpr float kSettled = 0.1f;
constexpr float kHitSeconds = 0.1f;
constexpr float kHitStrength = 10;
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.1f;
constexpr float kLeaveAfterFull = 0.5f;
constexpr float kGoneAfterExit = 3;
/// The road away from the bays runs along +x.
constexpr float kAwayYaw = 90;

}  // namespace

void PuzzleCar::OnStart() {
  // A bus built without its car park finds the scene's, and one that finds none ignores taps.
  carPark_ = settings.puzzleParkManager ? settings.puzzleParkManager
                                        : Handle<PuzzleParkManager>(Scenes::Find<PuzzleParkManager>());
  localPosition = GetNode().LocalPosition();
  localScale = GetNode().LocalScale();
  ShowSeatsLeft();
}

void PuzzleCar::Tap() {
  if (Bay() || isCrashed || GoLocalForward || !carPark_) return;
  if (!carPark_->CheckClick()) return;
  GoesForward();
}

void PuzzleCar::GoesForward() {
  parkAreaClass = carPark_->ParkArea();
  parkArea = parkAreaClass.target;
  GoLocalForward = true;
}

void PuzzleCar::OnPhysicsStep() {
  Node& node = GetNode();
  if (GoLocalForward) {
    node.SetPosition(node.Position() + node.Forward() * settings.fSpeed);
    Sense();
  }
  if (isCrashed) BackUp();
  if (autoControlled) node.SetPosition(node.Position() + node.Forward() * settings.fSpeed);
}

void PuzzleCar::Sense() {
  const Node& node = GetNode();
  const Ray ray{node.Position() + kUp + settings.sensorPosition, node.Forward()};
  const std::optional<CastHit> hit = Physics::Raycast(ray, {.maxDistance = settings.sensorRange});
  if (!hit) return Log::Info("Did not Hit");
  Log::Info("Did Hit  {}", hit->GetNode().name);
  PuzzleCar* other = hit->GetNode().FindUpwards<PuzzleCar>();
  if (!other || other->GetNode().tag != kCarTag || other == this || other->IsFull() || IsFull()) return;
  GoLocalForward = false;
  isCrashed = true;
  other->GetHit();
  GiveBayBack();
  bumped.Fire();
}

void PuzzleCar::BackUp() {
  Node& node = GetNode();
  if (node.LocalPosition() == localPosition) {
    isCrashed = false;
    return;
  }
  node.SetPosition(node.Position() - node.Forward() * kBackingSpeed * Time::Delta());
  if (Distance(node.LocalPosition(), localPosition) < kSettled) isCrashed = false;
}

void PuzzleCar::GetHit() {
  SettleShake();
  shake_ = tween::ShakeRotation(GetNode(), Vec3(kHitStrength), kHitSeconds, {.vibrato = 2, .randomness = 90});
}

// A shake ends where it began, so one cut short would leave the bus turned: it is finished first.
void PuzzleCar::SettleShake() {
  if (shake_.IsActive()) shake_.Complete();
}

void PuzzleCar::OnTriggerEnter(Collider& other) {
  Node& touched = other.GetNode();
  if (touched.tag == kPeopleTag) {
    GetPassenger();
    touched.Destroy();
    return;
  }
  if (touched.tag == kBayExitTag) return LeaveBay(touched);
  if (!colliderObjectUIDs.insert(&touched).second) return;
  if (touched.tag == kTurnTag) return Turn(touched);
  if (touched.tag == kBayEntryTag) return EnterBay(touched);
  if (touched.tag == kParkStopTag) {
    autoControlled = false;
    carPark_->ReachedParkArea(*this);
  }
}

void PuzzleCar::Turn(Node& area) {
  PuzzleGuideToPoint* guide = area.FindUpwards<PuzzleGuideToPoint>();
  if (!guide) return;
  GetNode().SetRotation(guide->Heading());
  guide->CheckCollider();
  GoLocalForward = false;
  autoControlled = true;
}

void PuzzleCar::EnterBay(const Node& entry) {
  const PuzzleParkArea* bay = entry.Parent()->Get<PuzzleParkArea>();
  if (!bay || !parkArea || bay->ParkablePoint.Get() != parkArea.Get()) return;
  GetNode().SetRotation(parkArea->Rotation());
  GoLocalForward = false;
  autoControlled = true;
  if (settings.carRoof) settings.carRoof->SetActive(false);
  if (settings.canvas) settings.canvas->SetActive(true);
}

void PuzzleCar::LeaveBay(const Node& exit) {
  (void)exit;
  if (!IsFull() || GoLocalForward) return;
  GetNode().SetEuler({0, kAwayYaw, 0});
  GoLocalForward = true;
  isCrashed = false;
  GiveBayBack();
  After(kGoneAfterExit, [this] { GetNode().Destroy(); });
}

// Physics contact, not the ray: the bus backs up like one whose ray met another, and gives its bay back
// too, which leaves no bay marked taken by a bus that no longer holds it. One stopped in its bay stays: it
// would leave the bay free while people still walk to it.
void PuzzleCar::OnContactEnter(const Contact& contact) {
  const PuzzleCar* other = contact.other.GetNode().FindUpwards<PuzzleCar>();
  if (autoControlled || (Bay() && !GoLocalForward) || !other || other->GetNode().tag != kCarTag) return;
  GoLocalForward = false;
  isCrashed = true;
  GiveBayBack();
  bumped.Fire();
}

void PuzzleCar::GetPassenger() {
  if (seatNumber < std::ssize(settings.passengerSeats) && settings.passenger)
    settings.passenger(*settings.passengerSeats[seatNumber]);
  ScaleEffect();
  seatNumber = std::min(seatNumber + 1, settings.totalStorage);
  ShowSeatsLeft();
  if (IsFull()) After(kLeaveAfterFull, [this] { Depart(); });
}

// Once: a person who reaches a bus already on its way out must not send it backing up again.
void PuzzleCar::Depart() {
  if (std::exchange(leaving_, true)) return;
  isCrashed = true;
  GiveBayBack();
  carPark_->FullCarGoes(*this);
  if (settings.canvas) settings.canvas->SetActive(false);
}

void PuzzleCar::ScaleEffect() {
  Node& node = GetNode();
  SettleShake();
  tween::Kill(node);
  node.SetLocalScale(localScale);
  tween::PunchScale(node, Vec3(kPunch), kPunchSeconds, {.vibrato = 3, .elasticity = 1});
}

void PuzzleCar::GiveBayBack() {
  if (PuzzleParkArea* bay = Bay()) bay->GiveBack();
  parkAreaClass = {};
}

void PuzzleCar::ShowSeatsLeft() {
  if (settings.countText) settings.countText->SetText(std::to_string(settings.totalStorage - seatNumber));
}

}  // namespace kestrow::BusPuzzle
