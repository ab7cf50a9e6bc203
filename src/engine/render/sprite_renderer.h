#pragma once

#include "engine/render/drawable.h"
#include "engine/render/paint/surface.h"

namespace kestrow {

enum class Facing {
  Fixed,    ///< In its node's x-y plane, reading rightly to a camera that looks along the node's +z.
  Camera,   ///< Always square to the view.
  Upright,  ///< Turns to the camera about the vertical only.
};

/// A picture in the world: a badge over a suspect, a marker on the floor. Without a sprite it shows nothing.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, float height = 1, Facing facing = Facing::Camera)
      : sprite(std::move(sprite)), height(height), facing(facing) {}

  Sprite sprite;
  float height;  ///< In the node's units; the width follows from the picture.
  Facing facing;
  Vec2 pivot{0.5f, 0.5f};
  float fillAmount = 1;  ///< The share shown, clockwise from twelve o'clock.
  /// The sprite supplies its texture.
  Material material{.shading = Shading::Unlit, .blend = Blend::Alpha, .doubleSided = true};

  void AddTo(WorldList& list, const View& view) override;

 private:
  Mat4 Placement(const View& view) const;

  Surface surface_;
};

}  // namespace kestrow
