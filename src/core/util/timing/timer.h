#pragma once

#include <type_traits>

#include "engine/base/event.h"
#include "engine/routine/routine.h"

// Routines that wait for scaled seconds and then call back. They do nothing until a component starts
// them, and end without their callbacks when it stops. Any callback may be empty.
//
//     StartRoutine(Timer::RunAfter(0.5f, [this] { Open(); }));   // The same as After(0.5f, ...).
namespace kestrow {

/// A callback whose argument type is taken from the data passed beside it, so that a lambda will do.
template <class T>
using ActionOf = std::type_identity_t<std::function<void(T)>>;

/// The call of `action` with a copy of `data`.
template <class T>
Action BindAction(ActionOf<T> action, T data) {
  return action ? Action(std::bind_front(std::move(action), std::move(data))) : Action();
}

inline void CallIfSet(const Action& action) {
  if (action) action();
}

namespace MHelper {

inline Wait GetWait(float time) { return Seconds(time); }

/// `actionStart` runs inside the call that starts the routine.
Routine DelayedAction(float delayTime, Action actionStart, Action actionComplete);

/// Updates at once and then every `sTime`, with the time that the coming wait will reach. The last value
/// is the first multiple of the step above `tTime`: 1.2 for a total of 1 in steps of 0.3.
Routine DelayedAction(float tTime, float sTime, Action actionStart, ActionOf<float> actionUpdate,
                      Action actionComplete);

inline Routine DelayedAction(float delayTime, Action action) {
  return DelayedAction(delayTime, Action(), std::move(action));
}

template <class T>
requires(!std::is_convertible_v<T, Action>) Routine
    DelayedAction(float delayTime, ActionOf<T> action, T data) {
  return DelayedAction(delayTime, BindAction(action, data));
}

template <class T>
Routine DelayedAction(float delayTime, ActionOf<T> actionStart, T data1, Action actionComplete) {
  return DelayedAction(delayTime, BindAction(actionStart, data1), actionComplete);
}

template <class T>
Routine DelayedAction(float delayTime, Action actionStart, ActionOf<T> actionComplete, T data1) {
  return DelayedAction(delayTime, actionStart, BindAction(actionComplete, data1));
}

template <class T, class T1>
Routine DelayedAction(float delayTime, ActionOf<T> actionStart, T data1, ActionOf<T1> actionComplete,
                      T1 data2) {
  return DelayedAction(delayTime, BindAction(actionStart, data1), BindAction(actionComplete, data2));
}

}  // namespace MHelper

namespace Timer {

inline Routine RunAfter(float totalTime, Action onComplete) {
  return MHelper::DelayedAction(totalTime, std::move(onComplete));
}

template <class T>
Routine RunAfter(float totalTime, ActionOf<T> onComplete, T data) {
  return RunAfter(totalTime, BindAction(onComplete, data));
}

inline Routine RunAfter(float totalTime, float stepTime, Action onStart, ActionOf<float> onUpdate,
                        Action onComplete) {
  return MHelper::DelayedAction(totalTime, stepTime, onStart, onUpdate, onComplete);
}

}  // namespace Timer
}  // namespace kestrow
