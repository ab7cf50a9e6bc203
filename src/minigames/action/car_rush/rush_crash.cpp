/*
 * Turns the police car's contacts with traffic into knocked-out cars, and a lost chase into slow
 * motion. A contact climbs from the touched node to its driver, which is spun, counted and
 * announced through `hit`, where the root tallies a wrong decision. Separately, the physics step
 * lowers the time scale while the state is Failed, and a reset brings back normal time.
 */
#include "minigames/action/car_rush/rush_crash.h"

#include "minigames/common/road/traffic_driver.h"

namespace kestrow::RushLevel2 {
namespace {

/// Slow motion comes on by this many steps' worth a step; once the slowing passes this share the scale stays
/// (at 1 - 0.7 for a 0.02 s step).
constexpr float kSlowing = 5, kSlowingStopsPast = 0.6f;

TrafficDriver* DriverOf(Node& node) {
  for (Node* at = &node; at; at = at->Parent()) {
    if (auto* driver = at->Get<TrafficDriver>()) return driver;
  }
  return nullptr;
}

void Replay(Node& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}

}  // namespace

void Crash::Reseting() {
  settings.manager->Chase().NormalTime();
  crashTimer_ = 0;
  for (const Handle<Collider>& collider : settings.colliders) collider->SetEnabled(true);
  crashCounter_ = 0;
  settings.hitAnim->SetActive(false);
  settings.hitGoldAnim->SetActive(false);
}

void Crash::OnContactEnter(const Contact& contact) {
  if (!settings.manager->IsChasing() || !contact.other.HasTag(tags::kCar)) return;
  if (TrafficDriver* car = DriverOf(contact.other.GetNode())) Chrash(*car);
}

void Crash::Chrash(TrafficDriver& car) {
  // Needs at least one collider. Against a police car at x 1, a car at 3 gets kSpinRight; one at 1
  // or less gets kSpinLeft.
  const bool onTheRight = car.GetNode().Position().x > settings.colliders.front()->GetNode().Position().x;
  car.Crash(onTheRight ? kSpinRight : kSpinLeft);
  ++crashCounter_;
  Replay(*settings.hitAnim);
  Replay(*settings.hitGoldAnim);
  hit.Fire(car);
}

void Crash::OnPhysicsStep() {
  if (!settings.manager->IsThatState(RushLevelEnum::Failed)) return;
  const ChaseRun& chase = settings.manager->Chase();
  // Counts in unslowed steps: a scaled one would shrink as time slows and drag the slowing out.
  if (crashTimer_ <= kSlowingStopsPast) crashTimer_ += kSlowing * chase.StartStep();
  chase.SlowTo(1 - crashTimer_);
}

}  // namespace kestrow::RushLevel2
