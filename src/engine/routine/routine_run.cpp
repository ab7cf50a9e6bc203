/*
 * Drives a stack of nested coroutines as one routine tied to a host component. Resume steps the
 * innermost one until it calls Await; awaiting another Routine pushes that one through Enter
 * instead, and the loop goes on with it at once. A run also ends without a call to Stop, when its
 * host is gone or the host's epoch has moved on.
 */
#include "engine/routine/routine_run.h"

#include "engine/base/guard.h"
#include "engine/frame/time.h"
#include "engine/scene/node.h"

namespace kestrow {

RoutineRun::RoutineRun(Component& host, Routine routine) : host_(host), hostEpoch_(host.routineEpoch_) {
  Enter(std::move(routine));
}

bool RoutineRun::IsRunning() const { return IsAlive() && host_ && host_->routineEpoch_ == hostEpoch_; }

void RoutineRun::Await(Wait wait) {
  wait_ = std::move(wait);
  // The duration becomes a deadline: 2 seconds awaited at real time 10 turn into 12.
  if (wait_.kind == Wait::Kind::RealSeconds) wait_.seconds += Time::Now(TimeBase::Real);
  waiting_ = true;
  waitBeganInFrame_ = Time::Frame();
}

void RoutineRun::Enter(Routine inner) {
  inner.frame_.promise().run = this;
  stack_.push_back({std::move(inner), Time::Frame()});
}

void RoutineRun::Resume() {
  const Component* origin = host_.Get();
  waiting_ = false;
  try {
    while (!waiting_ && IsRunning()) RunInnermost();
  } catch (...) {
    Stop();
    ReportException("a routine", origin);
  }
}

void RoutineRun::RunInnermost() {
  // Copied out, as resuming may call Enter, whose push_back can move the levels.
  const auto frame = stack_.back().routine.frame_;
  frame.resume();
  if (!frame.done()) return;
  // Resume catches this and ends the whole run, so an outer routine cannot handle an inner one's
  // exception.
  if (frame.promise().error) std::rethrow_exception(frame.promise().error);

  const bool tookNoTime = stack_.back().enteredInFrame == Time::Frame();
  stack_.pop_back();
  if (stack_.empty()) return Stop();
  // An inner routine that ends in the frame it was entered still costs its caller a frame, so a
  // loop awaiting such routines cannot spin within one frame.
  if (tookNoTime) Await(NextFrame());
}

bool RoutineRun::MayResume() const { return waiting_ && IsRunning() && !host_->GetNode().IsSuspended(); }

void RoutineRun::ResumeIfDue() {
  // IsWaitOver comes last because it subtracts the frame's time: a Seconds wait stands still on a
  // suspended node, while a RealSeconds deadline draws nearer.
  if (waitBeganInFrame_ != Time::Frame() && MayResume() && IsWaitOver()) Resume();
}

void RoutineRun::ResumeIfWaitingFor(Wait::Kind kind) {
  if (wait_.kind == kind && MayResume()) Resume();
}

bool RoutineRun::IsWaitOver() {
  switch (wait_.kind) {
    case Wait::Kind::Seconds: return (wait_.seconds -= Time::Delta()) <= kTimeTolerance;
    case Wait::Kind::RealSeconds: return wait_.seconds - Time::Now(TimeBase::Real) <= kTimeTolerance;
    case Wait::Kind::Predicate: try { return wait_.isOver();
      } catch (...) {
        Stop();
        ReportException("a routine's wait", host_.Get());
        return false;
      }
    default: return false;
  }
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  run->Await(std::move(wait));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  run->Enter(std::move(inner));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
  return await_transform(While([other] { return other.IsRunning(); }));
}

bool RoutineHandle::IsRunning() const { return run_ && run_->IsRunning(); }

void RoutineHandle::Stop() const {
  if (run_) run_->Stop();
}

}  // namespace kestrow
