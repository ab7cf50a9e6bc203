#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace kestrow {

enum class Shading {
  Lit,
  Unlit,  ///< Exactly its colour: lamps, screens, markers.
  XRay,   ///< See-through and added to what is behind, brightest where the surface turns away.
};

enum class Blend {
  Solid,     ///< Becomes Alpha while the material's colour is not opaque.
  Alpha,     ///< For alpha in the vertices or the texture.
  Additive,  ///< Light: beams, flames, sparks.
};

/// How a surface is painted. A cheap value: `{.color = Rgb(0xf0483e), .shading = Shading::Unlit}`.
struct Material {
  Color color;  ///< Multiplies the vertices' colours and the texture.
  Shading shading = Shading::Lit;
  Blend blend = Blend::Solid;
  Color glow = kClear;  ///< Added after lighting, as strongly as its alpha says.
  float greyscale = 0;  ///< From 0, in colour, to 1.
  SharedTexture texture;
  Vec2 uvScale{1, 1};
  Vec2 uvOffset;
  Vec2 uvScroll;  ///< Added to the offset each second of scaled time.
  bool doubleSided = false;
  bool receivesShadow = true;
  bool onTop = false;  ///< Shows through whatever stands in front of it.
  int order = 0;       ///< Among see-through things the higher is painted later, whatever their distance.

  /// An X-ray look in one colour, whatever the model's own are.
  static Material XRay(Color light) { return {.color = kBlack, .shading = Shading::XRay, .glow = light}; }

  /// Such surfaces are painted last, far to near, hide nothing and cast no shadow.
  bool SeeThrough() const {
    return blend != Blend::Solid || color.a < 1 || shading == Shading::XRay || onTop;
  }
  bool operator==(const Material&) const = default;
};

}  // namespace kestrow
