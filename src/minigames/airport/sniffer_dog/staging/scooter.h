#pragma once

#include "engine/animation/animator.h"

namespace kestrow::SnifferDog {

class DetectionDogController;
class ScooterActing;

/// From its middle, the room that the scooter needs with its sidecar.
inline constexpr float kScooterRadius = 0.85f;

struct Scooter {
  ScooterActing& acting;
  Node& node;
  Animator& animator;
  Animator& rider;
  Node& laser;
};

/// The scooter with the player's officer and dog aboard, acting on what `controller` does.
Scooter BuildScooter(Node& root, DetectionDogController& controller);

}  // namespace kestrow::SnifferDog
