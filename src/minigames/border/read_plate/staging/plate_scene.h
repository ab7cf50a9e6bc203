#pragma once

#include "engine/scene/scene.h"

namespace kestrow::CarPlateCheck {

/// The number plates: a road without end through the country, the player's police car on it with the
/// traffic, the beam, the drivers who wait for their talk, the capture officer and the screen.
void BuildReadPlateScene(Scene& scene);

}  // namespace kestrow::CarPlateCheck
