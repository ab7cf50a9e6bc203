#pragma once

#include "art/sets/piece.h"

namespace kestrow {
class Camera;
}

namespace kestrow::sets {

/// Fades the camera's scene into its horizon by `reach`, and draws nothing beyond. That is what hides the
/// edge of the world, and what keeps a long street cheap.
void SetHaze(Camera& camera, float reach = 150);

/// About five units long. Any number is a `shape`.
Node& AddCloud(Node& parent, const Pose& pose = {}, int shape = 0);

struct CloudsOptions {
  int count = 9;
  Vec3 area{90, 16, 16};  ///< The box, centred on the pose, through which they drift along x.
  float size = 1.5f;
  int seed = 1;
};
/// Hang them about 20 up and 60 away.
Node& AddClouds(Node& parent, const Pose& pose = {.position = {0, 20, 60}},
                const CloudsOptions& options = {});

struct SkylineOptions {
  float length = 160;  ///< Along x, centred on the pose.
  float height = 16;   ///< Of the tallest towers.
  int seed = 1;
};
/// Pale towers, for 40 units away and more.
Node& AddSkyline(Node& parent, const Pose& pose = {}, const SkylineOptions& options = {});

}  // namespace kestrow::sets
