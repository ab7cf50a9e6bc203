#pragma once

#include "engine/render/gl/program.h"

namespace kestrow {

/// What a surface's pixels need. Each is left out of the shader where it can be, pixels being the main cost.
struct ShaderFeatures {
  bool shadow = false;
  bool texture = false;
  bool fog = false;

  auto operator<=>(const ShaderFeatures&) const = default;
};

/// The values of `uMode`.
enum class ShaderMode { Lit, Unlit, XRay, Outline };

gl::Program& SurfaceProgram(ShaderFeatures features);
gl::Program& DepthProgram();
gl::Program& SkyProgram();

}  // namespace kestrow
