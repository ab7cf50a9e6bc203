#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace kestrow::BusPuzzle {

/// Its name in the catalogue: no level type loads it, and "bus_puzzle" is the plane boarding's.
inline constexpr std::string_view kBusPuzzleScene = "BusColourPuzzle";

/// The car park of coloured buses, the road round to three bays, and the queue of coloured people, looked
/// down on steeply through an orthographic camera; it starts itself.
void BuildBusPuzzleScene(Scene& scene);

}  // namespace kestrow::BusPuzzle
