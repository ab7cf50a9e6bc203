#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/lighting.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace kestrow {

/// The part of a model that a close-up shows.
struct PictureFocus {
  Vec3 center;
  float height = 1;  ///< World units from the picture's bottom to its top.
};

struct PictureOptions {
  int width = 256;  ///< Pixels.
  int height = 256;
  /// Degrees. At 0, 0 the camera faces the model's front (its +z side); yaw walks it round towards +x, and
  /// pitch raises it.
  float yaw = 25;
  float pitch = 15;
  float roll = 0;
  float fieldOfView = 22;  ///< 0 is orthographic.
  /// Without a focus the whole model just fits, with this share of the picture clear on each side.
  float margin = 0.05f;
  std::optional<PictureFocus> focus;
  Color background = kClear;
  /// Its sun is turned with the camera.
  Lighting lighting;
  /// Of the picture at twice its size, the most that is drawn at once: a larger one is drawn a band of rows
  /// at a time, so that what it is drawn into stays small.
  int pixelsABand = 1 << 20;
  /// Changes the finished pixels. It may run on a thread of its own, so it must touch nothing else.
  std::function<void(Bitmap&)> touchUp;
};

/// An antialiased picture of whatever `build` puts under the node that it is given.
///
/// `build` runs only when the picture is first drawn, so it must capture by value. Its nodes lie in a scene
/// of their own that never becomes active: no hook runs, so it must pose the model itself.
Sprite PictureOf(NodeTemplate build, const PictureOptions& options = {});

/// The same, kept for the life of the process: later calls with that key give the first call's picture.
Sprite PictureOf(const std::string& key, NodeTemplate build, const PictureOptions& options = {});

}  // namespace kestrow
