#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::AirportJam {

void BuildSeatJamScene(Scene& scene);

}  // namespace kestrow::AirportJam
