#pragma once

#include "engine/render/camera.h"

namespace kestrow::BusPuzzle {

/// Keeps the whole width of the car park in an orthographic view on a screen narrower than the one it was
/// laid out for; on a wider one it leaves the camera as it is. The overlay's units already keep its width,
/// so only the camera needs the fit.
class Puzzle_Fix_Camera final : public Component {
 public:
  /// The framing that the scene laid out, given once as the component is added.
  struct Settings {
    Vec2 targetResolution{1080, 1920};  ///< In pixels: the screen that the framing was laid out for.
    float ppu = 100;                    ///< Pixels of the target to a world unit; above 0.
    Handle<Camera> cam;                 ///< The camera to fit, owned by the scene; its node's own when none.
  };

  explicit Puzzle_Fix_Camera(Settings given) : settings(std::move(given)) {}
  Settings settings;

 private:
  void OnLateUpdate() override;

  Handle<Camera> cam_;  ///< The one given, or the node's own once the first frame has looked for it.
};

}  // namespace kestrow::BusPuzzle
