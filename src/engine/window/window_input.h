#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace kestrow {

/// Puts a window's pointer or keyboard event on the engine's input queue; ignores all others. The first
/// finger on a touch screen arrives as the left mouse button.
void QueueInput(const SDL_Event& event, Vec2 pixelsPerPoint);

}  // namespace kestrow
