#pragma once

#include "engine/base/event.h"
#include "shell/flow/level_types.h"

namespace kestrow {

class Scene;

/// The scene that stays open for the whole run: the services, the shell and the features, wired together.
/// `door`, when set, opens something in place of the first screen. `set` chooses the authored ways into the
/// levels that the scene tables bind differently.
void BuildMainScene(Scene& scene, Action door, SceneSet set);

}  // namespace kestrow
