#pragma once

#include <functional>

#include "art/dogs/dog_skeleton.h"
#include "engine/animation/clip.h"

namespace kestrow {

/// A dog at one moment, measured from rest. Turns are Euler degrees: positive x dips the nose. The legs are
/// not posed; they bend to join the trunk to the paws.
struct DogPose {
  struct Paw {
    Vec3 offset;
    float curl = 0;  ///< Degrees by which the toes point down.
  };

  Vec3 shift;
  Vec3 trunk, neck, head, tail;
  Vec3 ears;  ///< The right one; the left mirrors it.
  float jaw = 0;
  float eyesOpen = 1;
  std::array<Paw, 4> paws;  ///< In the order of kDogLegs.
};

/// A loop of `frames` even steps. `poseAt` is given the share of the loop that has passed.
Clip BakeDogLoop(const DogSkeleton& bones, float seconds, int frames,
                 const std::function<DogPose(float)>& poseAt);

}  // namespace kestrow
