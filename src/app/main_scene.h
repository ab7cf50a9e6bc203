#pragma once

#include "engine/base/event.h"

namespace kestrow {

class Scene;

/// The scene that stays open for the whole run: the services, the shell and the features, wired together.
/// `door`, when set, opens something in place of the first screen.
void BuildMainScene(Scene& scene, Action door);

}  // namespace kestrow
