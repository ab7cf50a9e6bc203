#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::TankLevel {

/// An avenue of four lanes that leads out of town, seen from behind the tank.
void BuildTankScene(Scene& scene);

}  // namespace kestrow::TankLevel
