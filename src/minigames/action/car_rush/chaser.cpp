/*
 * Times how long the fleeing car stays in the trigger and, once that is long enough, ends the
 * chase for both cars and the game. Each contact step feeds the timer and eases the police car to
 * the other's pace; an exit empties the timer. After the capture, the late update keeps the ropes
 * on both cars as they move.
 */
#include "minigames/action/car_rush/chaser.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"

namespace kestrow::RushLevel2 {

void Chaser::Reseting() {
  settings.chasePanel->SetActive(false);
  chaseEnded_ = false;
  chaseTimer_ = 0;
  enemyCar_ = {};
  settings.chaseBar->SetValue(0);
  for (const Handle<LineRenderer>& rope : settings.renderers) rope->points = {Vec3(), Vec3()};
}

// Looks one level up only, so the collider must sit on a direct child of the car's node.
AiCar* Chaser::FleeingCarOf(Collider& other) {
  Node* parent = other.GetNode().Parent();
  return parent ? parent->Get<AiCar>() : nullptr;
}

void Chaser::OnTriggerStay(Collider& other) {
  if (chaseEnded_) return;
  AiCar* car = FleeingCarOf(other);
  if (!car) return;
  settings.controller->ForceSetSpeed();
  settings.controller->SetIsChasing(true);
  settings.chasePanel->SetActive(true);
  chaseTimer_ += Time::Delta();
  settings.chaseBar->SetValue(chaseTimer_ / settings.chaseTime);
  // The first contact since a reset only marks the car; its step does not count towards the
  // capture.
  if (!enemyCar_) {
    enemyCar_ = *car;
    chaseTimer_ = 0;
  }
  if (chaseTimer_ >= settings.chaseTime) Chase();
}

void Chaser::OnTriggerExit(Collider& other) {
  if (!FleeingCarOf(other)) return;
  // Set, not cleared: once the fleeing car has been in the zone, a hold never speeds the car up again.
  settings.controller->SetIsChasing(true);
  settings.chasePanel->SetActive(false);
  chaseTimer_ = 0;
}

void Chaser::Chase() {
  SoundManager::PlayRandom(WhichSound::CarStop);
  chaseEnded_ = true;
  settings.chaseBar->SetValue(0);
  settings.chasePanel->SetActive(false);
  enemyCar_->ChaseEnded();
  settings.controller->ChaseEnded();
  settings.manager->GameFinished(true);
}

void Chaser::OnLateUpdate() {
  if (!chaseEnded_ || !enemyCar_) return;
  // The caught model needs a hold point for each rope, or the lookup throws.
  for (int i = 0; i < std::ssize(settings.renderers); ++i)
    settings.renderers[i]->points = {settings.ropeTarget->Position(), enemyCar_->GetCarRopes(i).Position()};
}

}  // namespace kestrow::RushLevel2
