#pragma once

#include "engine/scene/scene.h"

namespace kestrow::grid {

/// The testers' bench for the grid tools, in three stations: the heat, mark and string grids under the
/// mouse and the keys, a path search to step through over its blocked cells, and two sensors to aim.
void BuildGridTestScene(Scene& scene);

}  // namespace kestrow::grid
