/*
 * Decides when a component's life hooks run, from its own flags and its node's state. The created,
 * running and finished flags change before the hooks they stand for, so a hook that enables,
 * removes or deactivates something can re-enter these methods and find them up to date.
 */
#include "engine/scene/component.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/hook_runner.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

Routine CallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Deactivating stops only the routines started before it, so one begun on an inactive node would
  // live on.
  if (finished_ || !node_->IsActive()) return {};
  return Scheduler::Current().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::Remove() { Scenes::Current().doomedComponents_.push_back(this); }

void Component::RemoveNow() {
  if (finished_) return;
  RunLastHooks();
  Retire();
  // Hands the object to the graveyard instead of deleting it, as the caller may be one of its own
  // hooks.
  node_->Release(*this);
}

std::string Component::Describe() const { return Object::Describe() + " on " + node_->Path(); }

void Component::CreateIfDue() {
  if (created_ || finished_ || !node_->IsActive()) return;
  created_ = true;
  Guard("OnCreate", this, [this] { OnCreate(); });
}

void Component::HideIfDue() {
  if (created_ && !finished_ && !node_->IsActive()) Guard("OnHide", this, [this] { OnHide(); });
}

// Compares what is with what should be, so it stays right however hooks interleave.
void Component::UpdateRunning() {
  const bool shouldRun = created_ && !finished_ && enabled_ && node_->IsActive();
  if (shouldRun == running_) return;
  // Set before the hooks: if OnEnable calls SetEnabled(false), the nested call finds running_ true
  // but no longer wanted, and runs OnDisable before OnEnable returns.
  running_ = shouldRun;
  if (running_) {
    HookRunner::Current().Enlist(*this);
    Guard("OnEnable", this, [this] { OnEnable(); });
  } else {
    Guard("OnDisable", this, [this] { OnDisable(); });
  }
}

void Component::RunLastHooks() {
  if (finished_) return;
  // From here UpdateRunning can only turn the component off, so OnDisable comes before OnDestroy,
  // and StartRoutine refuses.
  finished_ = true;
  StopAllRoutines();
  UpdateRunning();
  if (created_) Guard("OnDestroy", this, [this] { OnDestroy(); });
}

}  // namespace kestrow
