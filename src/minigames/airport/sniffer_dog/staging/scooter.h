#pragma once

#include "engine/scene/node.h"

namespace kestrow::SnifferDog {

class DetectionDogController;
class ScooterActing;

/// From its middle, the room that the scooter needs with its sidecar.
inline constexpr float kScooterRadius = 0.85f;

/// The scooter with the player's officer and dog aboard, wired to `controller`.
ScooterActing& BuildScooter(Node& root, DetectionDogController& controller);

}  // namespace kestrow::SnifferDog
