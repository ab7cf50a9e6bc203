#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/animation_graph.h"

// The animation graphs of the rescue's people: the first-person arms, the gunmen and the officer, by the
// states and the parameters that their rules drive.
namespace kestrow::Rescue {

/// The first-person arms' states and the clips' events that close the fire and reload cycles. `reload`
/// is the clip's own length; the arms play it to fit each gun's reload time.
AnimationGraph ArmGraph(float fireSeconds = 0.22f, float reloadSeconds = 1);
/// A bot's states: idle, walk, run, crouch, aim, shoot, reload and three hits, each with the clip that
/// `clipOf` gives for its name.
AnimationGraph BotGraph(const std::function<SharedClip(std::string_view state)>& clipOf);
/// The officer's who walks in: "Idle", "Turn", which goes back to idle as it ends, and "Walk".
AnimationGraph OfficerGraph(const std::function<SharedClip(std::string_view state)>& clipOf);

}  // namespace kestrow::Rescue
