#pragma once

#include "core/util/timing/async_callback_awaiter.h"
#include "core/util/timing/timer.h"
#include "engine/frame/time.h"

namespace kestrow {

/// A wait that belongs to no node. It starts when it is made and ends only by completing or by Dispose:
/// dropping the value does not stop it, so its actions must capture only values and handles.
///
///     pending_ = TimerUtils::Delay(2).OnComplete([panel = Handle(this)] { if (panel) panel->Hide(); });
class DelayTask {
 public:
  /// No wait at all, for a field that has not been given one yet. Disposing of it does nothing.
  DelayTask() { awaiter_.Cancel(); }
  explicit DelayTask(float delayTime, TimeBase delayType = TimeBase::Scaled);

  /// Another task, independent of this one.
  static DelayTask Delay(float delayTime, TimeBase delayType = TimeBase::Scaled) {
    return DelayTask(delayTime, delayType);
  }
  static DelayTask NextFrame(TimeBase delayType = TimeBase::Scaled) { return DelayTask(0, delayType); }

  DelayTask OnComplete(Action action) const;

  template <class T>
  DelayTask OnComplete(ActionOf<T> action, T data) const {
    return OnComplete(BindAction(action, data));
  }

  template <class T1, class T2>
  DelayTask OnComplete(std::type_identity_t<std::function<void(T1, T2)>> action, T1 data1, T2 data2) const {
    return action ? OnComplete(std::bind_front(action, data1, data2)) : *this;
  }

  /// Calls `action` with the elapsed time after each `step`, until that has reached the delay. The last
  /// call may come after the task has completed.
  DelayTask OnUpdate(float step, ActionOf<float> action, TimeBase delayType = TimeBase::Scaled) const;

  /// Cancels a task that is still waiting; its actions never run.
  void Dispose() const;

 private:
  void UpdateAfter(float elapsed, float step, const ActionOf<float>& action, TimeBase delayType) const;

  float delayTime_ = 0;
  AsyncCallbackAwaiter<> awaiter_;
};

namespace TimerUtils {

inline DelayTask Delay(float delayTime, TimeBase delayType = TimeBase::Scaled) {
  return DelayTask::Delay(delayTime, delayType);
}
inline DelayTask NextFrame(TimeBase delayType = TimeBase::Scaled) { return DelayTask::NextFrame(delayType); }

}  // namespace TimerUtils
}  // namespace kestrow
