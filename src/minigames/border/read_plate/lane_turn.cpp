/*
 * Moves a car's body for one frame, easing it sideways into its lane and turning its heading
 * towards a point ahead.
 */
#include "minigames/border/read_plate/lane_turn.h"

#include "engine/math/rotation.h"

namespace kestrow::CarPlateCheck {

void CarTurn(Node& body, Vec3 targetLocal, Vec3 lanePoint, const LaneTurn& turn, float seconds) {
  // A frame of 0.02 s at speed 4 covers 0.08 of what is left; the clamp keeps a frame over 0.25 s
  // from overshooting.
  body.SetLocalPosition(Lerp(body.LocalPosition(), targetLocal, Clamp01(turn.turnMoveSpeed * seconds)));
  Vec3 towards = lanePoint - body.Position();
  towards.y = 0;
  // Too short a vector has no direction to normalize.
  if (Length(towards) < 1e-4f) return;
  const Vec3 forward = body.Forward();
  // Signed about the up axis, in degrees.
  const float a = std::atan2(forward.z * towards.x - forward.x * towards.z,
                             forward.x * towards.x + forward.z * towards.z) *
                  kRadToDeg;
  // With the defaults and 0.02 s, a turn to the left is at most 1.26 degrees, and one to the right
  // 1.8 once the angle reaches one degree.
  const float degrees = turn.turnSpeed * seconds * turn.rotationCurve(Clamp01(a));
  body.SetRotation(RotateTowards(body.Rotation(), LookRotation(Normalized(towards)), degrees));
}

}  // namespace kestrow::CarPlateCheck
