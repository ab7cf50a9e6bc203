#pragma once

#include "engine/render/gl/program.h"

namespace kestrow {

/// How a surface is shaded.
enum class ShaderMode { Lit, Unlit, XRay, Outline };

/// What a surface's pixels need. Each is left out of the shader where it can be, pixels being the main cost.
/// The mode is built in too: software GL runs every branch of a shader for every vertex, taken or not.
struct ShaderFeatures {
  bool shadow = false;
  bool texture = false;
  bool fog = false;
  ShaderMode mode = ShaderMode::Lit;

  auto operator<=>(const ShaderFeatures&) const = default;
};

gl::Program& SurfaceProgram(ShaderFeatures features);
gl::Program& DepthProgram();
gl::Program& SkyProgram();

}  // namespace kestrow
