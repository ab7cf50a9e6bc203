#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace kestrow {

class Scene;

/// Shows the world from its node, looking along +z, for as long as it runs.
///
/// Frame a shot for 9:16. Like the virtual screen, the picture always contains that frame and grows round it
/// on other shapes, so the world and the UI over it keep their relative size.
class Camera : public Component {
 public:
  float fieldOfView = 50;  ///< Degrees from the bottom of the viewport to its top.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the viewport's height in world units.
  float nearDepth = 0.2f;
  float farDepth = 400;
  Rect viewport{{0, 0}, {1, 1}};  ///< In fractions of the screen.
  /// Without a sky it draws over the picture of the cameras below it.
  std::optional<Sky> sky = Sky{};
  int order = 0;               ///< The higher draws later; among equals, the one activated last.
  std::uint32_t layers = ~0u;  ///< A bit for each node layer that it shows.

  /// The running camera of the lowest order, the one activated last among equals; null if none runs.
  static Camera* Main();
  /// In the order of drawing.
  static std::vector<Camera*> Running();

  // Screen points are in virtual-screen units, and depth in world units along the line of sight.

  /// Starts on the near plane.
  Ray ScreenRay(Vec2 screenPoint) const;
  /// The depth is in z, negative behind the camera.
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  Vec3 ScreenToWorld(Vec2 screenPoint, float depth) const;
  /// Whether the point is in the picture, hidden or not.
  bool Sees(Vec3 worldPoint) const;

  Rect ScreenRect() const;
  View GetView() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The light by which a scene's cameras show the world: `LightingOf(scene).fog.enabled = true`.
Lighting& LightingOf(Scene& scene);

}  // namespace kestrow
