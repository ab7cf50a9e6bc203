/*
 * Waits in scaled time between optional callbacks, either once or in equal steps.
 */
#include "core/util/timing/timer.h"

namespace kestrow::MHelper {

Routine DelayedAction(float delayTime, Action actionStart, Action actionComplete) {
  CallIfSet(actionStart);
  co_await GetWait(delayTime);
  CallIfSet(actionComplete);
}

Routine DelayedAction(float tTime, float sTime, Action actionStart, ActionOf<float> actionUpdate,
                      Action actionComplete) {
  CallIfSet(actionStart);
  // `sTime` must be above 0, or the loop never ends. A total of 0 still updates once.
  for (float elapsed = 0; elapsed <= tTime;) {
    elapsed += sTime;
    if (actionUpdate) actionUpdate(elapsed);
    co_await GetWait(sTime);
  }
  CallIfSet(actionComplete);
}

}  // namespace kestrow::MHelper
