/*
 * Keeps started routines and pending delays in the order they were made, and moves them on when
 * called. What has ended stays in its list until Sweep, so the indices that the loops hold stay
 * good while routines and actions add more.
 */
#include "engine/routine/scheduler.h"

namespace kestrow {

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
  RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>(host, std::move(routine)));
  // It is in the list by now, so routines that this first stretch starts come after it.
  run.Resume();
  return RoutineHandle(run);
}

// The loops below go by index, as the code that they call starts more routines and delays.

void Scheduler::ResumeRoutines() {
  // The count is taken first: a routine started meanwhile has already had its first stretch.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) runs_[i]->ResumeIfDue();
}

void Scheduler::ResumeWaitingFor(Wait::Kind kind) {
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) runs_[i]->ResumeIfWaitingFor(kind);
}

void Scheduler::FireDelays(bool suspended) {
  for (std::size_t i = 0, count = delays_.size(); i < count; ++i) {
    PendingDelay& delay = *delays_[i];
    const bool asleep = delay.madeInFrame == Time::Frame() || (suspended && delay.base != TimeBase::Real);
    if (!delay.IsAlive() || asleep || delay.dueAt - Time::Now(delay.base) > kTimeTolerance) continue;
    // Retired before the action runs, so it cannot fire a second time, even if the action throws.
    delay.Retire();
    if (delay.action) Guard("a delay", nullptr, delay.action);
  }
}

void Scheduler::Sweep() {
  std::erase_if(runs_, [](const auto& run) { return !run->IsRunning(); });
  std::erase_if(delays_, [](const auto& delay) { return !delay->IsAlive(); });
}

Delay::Delay(float seconds, Action action, TimeBase base) : pending_(Scheduler::Current().AddDelay()) {
  pending_->action = std::move(action);
  pending_->base = base;
  pending_->dueAt = Time::Now(base) + seconds;
  pending_->madeInFrame = Time::Frame();
}

void Delay::Cancel() const {
  if (pending_) pending_->Retire();
}

}  // namespace kestrow
