#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/render/drawable.h"
#include "engine/render/paint/surface.h"

namespace kestrow {

/// A round tube through the active children of its node, in their order, and on to `end`: the look of a rope
/// whose links are those children. Light falls on it as on any lit mesh; it casts a shadow if asked.
class TubeRenderer : public Drawable {
 public:
  float radius = 0.05f;  ///< World units.
  int sides = 8;
  Handle<Node> end;
  bool castsShadow = true;
  Material material;

  void AddTo(WorldList& list, const View& view) override;

 private:
  std::vector<Vec3> Path() const;

  Surface surface_;
};

}  // namespace kestrow
