#pragma once

#include "engine/scene/scene.h"

namespace kestrow::CarCops {

/// The roadside check: the officer at the verge, a car for each case waiting out of sight down the road, the
/// camera's path along the car, and the screen.
void BuildCarCopsScene(Scene& scene);

}  // namespace kestrow::CarCops
