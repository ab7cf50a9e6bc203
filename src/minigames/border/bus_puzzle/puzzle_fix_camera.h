#pragma once

#include "engine/render/camera.h"

namespace kestrow::BusPuzzle {

/// Keeps the whole width of the car park in an orthographic view on a screen narrower than the one it was
/// laid out for; on a wider one it leaves the camera as it is. The overlay's units already keep its width,
/// so only the camera needs the fit.
class Puzzle_Fix_Camera final : public Component {
 public:
  Vec2 targetResolution{1080, 1920};
  float ppu = 100;  ///< Pixels of the target to a world unit.
  Handle<Camera> cam;

 private:
  void OnLateUpdate() override;
};

}  // namespace kestrow::BusPuzzle
