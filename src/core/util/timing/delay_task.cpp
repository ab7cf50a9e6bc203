/*
 * Runs waits on the engine's delay and reports their end through a shared awaiter. Copies of a
 * task share that awaiter, so disposing of one cancels them all. Completion actions hang on the
 * awaiter's task, while updates are a chain of separate delays that checks it before each call.
 */
#include "core/util/timing/delay_task.h"

#include "core/util/quor_logger.h"
#include "engine/routine/delay.h"

namespace kestrow {

DelayTask::DelayTask(float delayTime, TimeBase delayType) : delayTime_(delayTime) {
  // Captures a copy of the awaiter, not `this`, so the wait outlives the DelayTask.
  const auto complete = [awaiter = awaiter_] { awaiter.Complete(); };
  kestrow::Delay(delayTime, complete, delayType);
}

DelayTask DelayTask::OnComplete(Action action) const {
  awaiter_.Task().Then([action = std::move(action)](const Task<>& task) {
    // Cancelling also calls back, so success must be tested here.
    if (task.HasSucceeded()) CallIfSet(action);
  });
  return *this;
}

DelayTask DelayTask::OnUpdate(float step, ActionOf<float> action, TimeBase delayType) const {
  UpdateAfter(0, step, action, delayType);
  return *this;
}

void DelayTask::UpdateAfter(float elapsed, float step, const ActionOf<float>& action,
                            TimeBase delayType) const {
  // A delay of 1 in steps of 0.4 calls with 0.4, 0.8 and 1.2, then stops here.
  if (elapsed >= delayTime_) return;
  const auto update = [=, task = *this] {
    // Only cancelling ends the chain early; after success the last step still runs.
    if (task.awaiter_.IsCompleted() && !task.awaiter_.Task().HasSucceeded()) return;
    if (action) action(elapsed + step);
    task.UpdateAfter(elapsed + step, step, action, delayType);
  };
  kestrow::Delay(step, update, delayType);
}

void DelayTask::Dispose() const {
  if (awaiter_.IsCompleted()) return;
  awaiter_.Cancel();
  QuorLogger::Log("DelayTask has been disposed and cancelled.");
}

}  // namespace kestrow
