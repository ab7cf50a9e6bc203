#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::MotoLevel {

/// A motorway out of town, the suspect's bike ahead, the player's behind, and the traffic between.
void BuildMotoScene(Scene& scene);

}  // namespace kestrow::MotoLevel
