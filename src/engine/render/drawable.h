#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace kestrow {

struct View;
struct WorldList;

/// Something that cameras see while it is enabled and its node is active.
class Drawable : public Component {
 public:
  // These lie over whatever its materials say, and leave the materials themselves alone.
  Color color;          ///< Multiplies; an alpha below 1 fades the whole thing.
  Color glow = kClear;  ///< Replaces the materials' own while its alpha is above 0: a flash, a highlight.
  float greyscale = 0;

  /// Adds what it shows to one picture. What it lends the list must stay as it is until the next call.
  virtual void AddTo(WorldList& list, const View& view) = 0;

 protected:
  Material Overridden(Material material) const {
    material.color = material.color * color;
    material.greyscale = std::max(material.greyscale, greyscale);
    if (glow.a > 0) material.glow = glow;
    return material;
  }
};

/// Adds all that shows under `root` on the given layers, whether or not `root` itself is active.
void GatherDrawables(Node& root, const View& view, WorldList& list, std::uint32_t layers = ~0u);

}  // namespace kestrow
