#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace kestrow {

/// The way to a sun that stands high over the left shoulder of a camera turned `cameraYaw` degrees from +z.
inline Vec3 SunOverShoulder(float cameraYaw) {
  return AngleAxis(cameraYaw, kUp) * Normalized(Vec3(-0.48f, 0.76f, -0.44f));
}

struct Fog {
  bool enabled = false;
  Color color = Rgb(0xcfeaff);  ///< Match the sky's horizon, and the world has no edge.
  float start = 30;             ///< Depth in front of the camera.
  float end = 90;
};

/// The light of a place. The three lights are linear amounts of red, green and blue.
struct Lighting {
  Vec3 toSun = SunOverShoulder(0);
  Vec3 sun{0.58f, 0.50f, 0.36f};
  Vec3 skyAmbient{0.56f, 0.62f, 0.76f};
  Vec3 groundAmbient{0.42f, 0.38f, 0.44f};
  float rim = 0.16f;
  Fog fog;
  /// The depth in front of the camera at which shadows have faded out; 0 for none. The shorter, the sharper.
  float shadowReach = 20;
};

/// What a camera shows where nothing stands: a gradient upwards from the horizon.
struct Sky {
  Color top = Rgb(0x62b8ff);
  Color horizon = Rgb(0xcfeaff);
};

}  // namespace kestrow
