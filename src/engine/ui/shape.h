#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/paint/box_style.h"

namespace kestrow {

/// A rounded rect, capsule, disc or ring that is crisp at any size.
class Shape final : public Graphic {
 public:
  explicit Shape(const BoxStyle& style = {}) : style(style) {}

  BoxStyle style;

 private:
  void Paint(DrawList& list) const override;
};

/// One line for a shape: `AddShape(panel, "Dot", {.size = {40, 40}}, {.fill = red, .radius = kFullyRound})`.
inline Shape& AddShape(Node& parent, std::string name, const Placement& placement, const BoxStyle& style) {
  return AddElement<Shape>(parent, std::move(name), placement, style);
}

}  // namespace kestrow
