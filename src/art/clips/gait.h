#pragma once

#include "art/clips/body_pose.h"

namespace kestrow::clips {

/// A way of walking or running on the spot. A foot that is down moves back at exactly `speed`, so it stands
/// still under a figure that travels at that speed.
struct Gait {
  float speed = 1.2f;
  float period = 0.7f;    ///< Seconds for a step with each foot. The right one lands at 0.
  float contact = 0.56f;  ///< The share of that for which a foot is down; under a half makes a run.
  float lift = 0.08f;
  float bounce = 0.018f;
  float twist = 7;                ///< Degrees of the hips, which the chest opposes.
  float roll = 2;                 ///< Degrees from side to side.
  BothSides<float> arms{28, 28};  ///< Degrees of swing.

  struct Step {
    Vec3 sole;
    float pitch = 0;  ///< Positive on the toes, negative on the heel.
  };

  Step StepAt(BodySide side, float seconds) const;
  /// What it adds to the pose above the legs.
  Dials SwayAt(float seconds) const;
};

Gait ReadGait(const Record& record);

}  // namespace kestrow::clips
