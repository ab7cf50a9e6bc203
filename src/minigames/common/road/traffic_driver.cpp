/*
 * Drives a traffic car along its forward and eases its x over that when it changes lane. Both
 * update callbacks lead to `Drive`, and the setting lets just one of them through. A first reset
 * has to come before any lane change, as it records the rotation that the slide turns from.
 */
#include "minigames/common/road/traffic_driver.h"

#include "engine/frame/time.h"
#include "engine/math/ease.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"

namespace kestrow {
namespace {

/// Of every change of state, as a share of the outgoing one.
constexpr float kCrossFade = 0.1f;
/// How far the nose turns into a change of lane at its quickest.
constexpr float kSlideYaw = 14;

}  // namespace

void TrafficDriver::Reseting() {
  Node& car = GetNode();
  // Recorded once, so a car moved before its first reset starts from there ever after.
  if (!startPosition_) {
    startPosition_ = car.Position();
    startRotation_ = car.Rotation();
  }
  car.SetPosition(*startPosition_);
  car.SetRotation(startRotation_);
  moving_ = settings.startsMoving;
  crashed_ = false;
  slide_.reset();
  if (settings.animator) settings.animator->CrossFadeNormalized("Default", kCrossFade);
}

bool TrafficDriver::Crash(std::string_view state) {
  if (crashed_) return false;
  crashed_ = true;
  slide_.reset();
  if (settings.animator) settings.animator->CrossFadeNormalized(state, kCrossFade);
  crashed.Fire();
  return true;
}

// A call during a slide starts a new one from the present x. The floor of 0.01 keeps the division
// in `SlideOn` from being by zero.
void TrafficDriver::SlideTo(float x, float seconds) {
  slide_ = LaneChange{.from = GetNode().Position().x, .to = x, .seconds = std::max(seconds, 0.01f)};
}

void TrafficDriver::OnUpdate() {
  if (!settings.perPhysicsStep) Drive(Time::Delta());
}

void TrafficDriver::OnPhysicsStep() {
  if (settings.perPhysicsStep) Drive(Time::Delta());
}

void TrafficDriver::Drive(float seconds) {
  // A refusal holds a lane change where it is too, to go on later.
  if (!IsMoving() || (mayDrive_ && !mayDrive_())) return;
  Node& car = GetNode();
  car.SetPosition(car.Position() + car.Forward() * speed_ * seconds);
  if (slide_) SlideOn(seconds);
}

void TrafficDriver::SlideOn(float seconds) {
  LaneChange& s = *slide_;
  s.done = std::min(s.done + seconds / s.seconds, 1.0f);
  Node& car = GetNode();
  Vec3 at = car.Position();
  // Replaces the x that the forward move has just given, so the turned nose can't carry the car
  // past its lane.
  at.x = s.from + (s.to - s.from) * Eased(Ease::InOutSine, s.done);
  car.SetPosition(at);
  // Sideways fastest half-way, straight again at either end.
  const float way = s.to > s.from ? 1.0f : -1.0f;
  const float yaw = kSlideYaw * way * std::sin(s.done * 3.14159265f);
  // Built from the start rotation each time, so the yaw never adds up: 14 degrees half-way, about
  // 0 at the end.
  car.SetRotation(startRotation_ * FromEuler({0, yaw, 0}));
  if (s.done >= 1) slide_.reset();
}

void TrafficStart::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tag)) return;
  for (const auto& car : group) {
    if (car) car->Go();
  }
}

}  // namespace kestrow
