#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::AirportJam {

void BuildScene(Scene& scene);

}  // namespace kestrow::AirportJam
