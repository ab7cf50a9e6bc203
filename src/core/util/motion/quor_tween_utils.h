#pragma once

#include <any>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Callbacks that carry a value stored with a tween. They are timed by a routine on `host`, not by the
// tween, so they come even if the tween has been killed; only StopQuorTween or the host's end stops them.
namespace kestrow::QuorTweenUtils {

/// Gets the value as it stands when the time is up; empty when none was stored.
using ParamAction = std::function<void(const std::any&)>;

/// Store a node or a component as a Handle.
Tween SetCallbackParams(Tween twe, std::any args);

// Each of these calls back `totalDuration` scaled seconds from now, in place of an earlier one of its kind.
Tween SetCompleteWithParams(Tween twe, ParamAction action, float totalDuration, Component& host);
Tween SetStartWithParams(Tween twe, ParamAction action, float totalDuration, Component& host);

/// Kills the tween and its pending completion callback.
void StopQuorTween(Tween twe);

/// A second's wobble for something that was tapped, with its animator held meanwhile. A punch during a
/// punch starts from the distorted pose.
void PunchObject(Component& host, Handle<Node> objTra);

}  // namespace kestrow::QuorTweenUtils
