#pragma once

#include "engine/animation/animator.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {

class Scene;

InGameNotiManager& BuildToasts(Scene& scene);

/// Makes `state` pop the node, hold it and fade it away, and then fire the clip event "OnComplete".
Animator& AddToastAnimator(Node& toast, std::string state, float seconds);

}  // namespace kestrow
