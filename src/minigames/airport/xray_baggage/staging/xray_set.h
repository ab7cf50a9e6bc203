#pragma once

#include "art/sets/conveyor_belt.h"
#include "engine/animation/animator.h"

/// The checkpoint, which stands in the main scene's terminal. The belt runs along +x, behind the passengers.
namespace kestrow::XrayBaggage {

/// Of the platform on which everything stands.
inline constexpr float kFloorHeight = 0.125f;
/// The middle of the belt's surface inside the scanner.
inline const Vec3 kInScanner{7.9f, kFloorHeight + 0.55f, -10.55f};

struct Checkpoint {
  sets::ConveyorBelt& belt;
  Animator& alert;  ///< "Default", "Good" and "Bad".
};

Checkpoint BuildCheckpoint(Node& root);

}  // namespace kestrow::XrayBaggage
