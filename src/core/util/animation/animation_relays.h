#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrow {

class Animator;

/// Fans one numbered clip event out: `animator.On("Step", handler,
/// &AnimationEventHandler::OnStepAnimationEvent)`.
class AnimationEventHandler : public Component {
 public:
  std::vector<Event<>> onStep;

  /// An index outside the list is logged and ignored.
  void OnStepAnimationEvent(int value);
};

/// The sound and feel of each pat of a body search, for a clip event.
class BodySearchAnimEventController : public Component {
 public:
  void AnimEvent_OnSearchBody();
};

// For an animation state: `{.name = "Hide", .clip = shrink, .onExit = CloseObjectOnExit}`.

/// Hides the animator's node.
void CloseObjectOnExit(Animator& animator);
/// Forgets a "Hit" that came while the state was playing.
void TriggerResetter(Animator& animator);

}  // namespace kestrow
