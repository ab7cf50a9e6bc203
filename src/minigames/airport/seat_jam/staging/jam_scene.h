#pragma once

#include <vector>

namespace kestrow {
class Scene;
}

namespace kestrow::AirportJam {

struct Mission;

/// The cabin, its scenery and its HUD, with a level for each mission of the records.
void BuildSeatJamScene(Scene& scene);
/// The same from other missions, for tests.
void BuildSeatJamSceneFrom(Scene& scene, const std::vector<Mission>& missions);

}  // namespace kestrow::AirportJam
