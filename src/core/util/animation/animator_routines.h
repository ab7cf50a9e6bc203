#pragma once

#include "core/util/timing/timer.h"

namespace kestrow {

class Animator;

namespace MHelper {

/// Calls back when the state that layer 0 is playing or fading into has played `completePercent` (at most
/// 1) of its length, counted from now. The fade is taken off in real time; the rest is scaled time.
Routine AnimationComplete(Handle<Animator> animator, Action action, float completePercent);

}  // namespace MHelper

namespace QivUtils {

/// Blends from the weight that the layer has at this call.
Routine SetLayerWeightTimed(Handle<Animator> animator, int layerIndex, float layerWeight, float switchTime);

}  // namespace QivUtils
}  // namespace kestrow
