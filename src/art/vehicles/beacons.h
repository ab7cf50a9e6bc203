#pragma once

#include <array>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

/// While enabled, flashes a vehicle's red and blue lights by turns, twice each.
class Beacons final : public Component {
 public:
  struct Light {
    int slot = 0;
    Color glow;
    Handle<Node> halo;
  };

  Handle<MeshRenderer> renderer;
  std::array<Light, 2> lights;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  void Show(const Light& light, float brightness);

  float seconds_ = 0;
};

/// Switched off. `blue` is the middle of the blue light; the red one is its mirror image.
Beacons& AddBeacons(Node& body, MeshRenderer& renderer, Vec3 blue);

}  // namespace kestrow
