#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace kestrow::CarPlateCheck {

/// How a car's body keeps to its lane, the police car's and the traffic's alike.
struct LaneTurn {
  float turnMoveSpeed = 4;  ///< Of the slide across, a fraction a second of what is left.
  float turnSpeed = 90;     ///< Most degrees a second of turning, scaled by the curve.
  /// Of the signed angle to the lane's point in degrees, held to 0..1, which scales the turn: every turn to
  /// the left reads it at 0, so it must be above 0 there, or a body never turns left.
  std::function<float(float)> rotationCurve = [](float a) { return 0.7f + 0.3f * a; };
};

/// One frame of a body's slide to `targetLocal` (its local position in the lane) and of its turn towards the
/// lane's point ahead of it, `lanePoint` in the world.
void CarTurn(Node& body, Vec3 targetLocal, Vec3 lanePoint, const LaneTurn& turn, float seconds);

}  // namespace kestrow::CarPlateCheck
