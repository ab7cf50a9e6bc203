#include "minigames/border/read_plate/staging/plate_capture.h"

#include <cmath>

#include "art/clips/acting.h"
#include "art/vehicles/vehicle.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/frame/time.h"
#include "engine/tween/tweens.h"
#include "minigames/border/read_plate/car_plate_search_manager.h"
#include "minigames/common/walking.h"

namespace kestrow::CarPlateCheck {
namespace {

/// The car stands a little out from the stopped one, its nose turned to the road, as a patrol car parks to
/// shield its officer from the traffic.
constexpr float kOutFromCar = 0.5f, kNoseToRoad = -6;
/// Heights of what the camera looks at: a car's roof, a man's chest.
constexpr float kCarLook = 0.9f, kManLook = 1.05f;
/// How quickly the camera's look catches up with what it follows, a share a second.
constexpr float kPanRate = 5;

Vehicle* VehicleAbove(Node& node) {
  for (Node* at = &node; at; at = at->Parent()) {
    if (auto* vehicle = at->Find<Vehicle>(Among::All); vehicle && at != &node) return vehicle;
  }
  return nullptr;
}

/// The world z of a vehicle's rear (-1) or front (+1), for one that stands square to the road.
float EndOf(const Vehicle& vehicle, float end) {
  const Node& node = vehicle.GetNode();
  const Bounds bounds = vehicle.LocalBounds();
  return node.Position().z + (end > 0 ? bounds.max.z : bounds.min.z) * node.Scale().z;
}

}  // namespace

void CaptureArrival::OnLevelInit() { PutAway(); }

void CaptureArrival::OnLevelReset() { PutAway(); }

void CaptureArrival::PutAway() {
  bringing_.Stop();
  looking_ = false;
  driver_ = {};
  tween::Kill(*car);
  car->SetActive(false);
  SoundManager::Stop(WhichSound::Siren);
  if (officer) officer->GetNode().SetPosition(CarPlateSearchManager::kOutOfSight);
}

void CaptureArrival::Bring(Node& seated, Vec3 driverAt, const Pose& officerAt,
                           std::function<void()> arrived) {
  PutAway();
  driver_ = seated;
  const Vehicle* stopped = VehicleAbove(seated);
  const Vehicle& police = *car->Find<Vehicle>(Among::All);
  const float rear = stopped ? EndOf(*stopped, -1) : driverAt.z - 2.5f;
  const float roadside = stopped ? stopped->GetNode().Position().x : driverAt.x + 2;
  // Square to the road while it stands, so that its front is where its box says.
  const float front = police.LocalBounds().max.z * police.GetNode().Scale().z;
  stopAt_ = {roadside - kOutFromCar, 0, rear - kGap - front};

  const Node& view = *camera;
  look_ = view.Position() + view.Forward() * Distance(view.Position(), seated.Position());
  lookGoal_ = stopAt_ + kUp * kCarLook;
  looking_ = true;
  bringing_ = StartRoutine(Arrive(driverAt, officerAt, std::move(arrived)));
}

Routine CaptureArrival::Arrive(Vec3 driverAt, Pose officerAt, std::function<void()> arrived) {
  Node& patrol = *car;
  patrol.SetPosition(stopAt_ - kForward * kArriveFrom);
  patrol.SetEuler({});
  patrol.SetActive(true);
  if (auto* animator = patrol.Find<Animator>()) animator->Play("WheelAnimation");
  SoundManager::Play(WhichSound::Siren);
  tween::Move(patrol, stopAt_, kArriveSeconds).SetEase(Ease::OutCubic);
  tween::Rotate(patrol, {0, kNoseToRoad, 0}, kArriveSeconds).SetEase(Ease::InCubic);
  co_await Seconds(kArriveSeconds);
  SoundManager::Stop(WhichSound::Siren);
  SoundManager::PlayRandom(WhichSound::CarStop);
  if (auto* animator = patrol.Find<Animator>()) animator->Play("Idle");

  // Out of his door on the road side, then along the stopped car to its driver's door.
  Figure& man = *officer;
  Node& body = man.GetNode();
  const Node& seat = patrol.Find<Vehicle>(Among::All)->DriverSeat();
  const Vec3 door{seat.Position().x, 0, seat.Position().z};
  body.SetPosition(door);
  body.SetEuler({0, -90, 0});
  lookGoal_ = door + kUp * kManLook;
  Stride(man, "Walk", kStepOut / kStepOutSeconds);
  tween::Move(body, door - Vec3{kStepOut, 0, 0}, kStepOutSeconds);
  co_await Seconds(kStepOutSeconds);
  following_ = true;
  co_await WalkTo(man, officerAt.position, {.clip = "Run", .speed = kJogSpeed});
  following_ = false;
  lookGoal_ = (officerAt.position + driverAt) * 0.5f + kUp * kManLook;
  body.SetEuler(officerAt.euler);
  arrived();
}

void CaptureArrival::OnLateUpdate() {
  if (!looking_) return;
  // The driver put away: the talk is over and the camera goes back to the police car.
  if (!driver_ || !driver_->IsActiveSelf()) return PutAway();
  if (following_) lookGoal_ = officer->GetNode().Position() + kUp * kManLook;
  look_ = Lerp(look_, lookGoal_, 1 - std::exp(-kPanRate * Time::Delta()));
  camera->LookAt(look_);
}

}  // namespace kestrow::CarPlateCheck
