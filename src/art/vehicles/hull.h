#pragma once

#include "art/model/model.h"

namespace kestrow {

/// A vehicle's body below the windows: a loaf along z whose top follows `deck`, rounded all over.
struct Hull {
  Outline deck;  ///< (z, height) from the tail to the nose.
  float width = 1.8f;
  float sill = 0.3f;    ///< The height of its underside.
  float round = 0.22f;  ///< The radius of its edges.
  float taper = 0.1f;   ///< How far each side draws in towards the nose and the tail.

  int cornerSteps = 3;  ///< Facets to each rounded edge.

  float Tail() const { return deck.front().x; }
  float Nose() const { return deck.back().x; }
  float Side() const { return width / 2; }
  float TopAt(float z) const;
};

void ModelHull(Model& m, const Hull& hull, Color color);
/// A coat of paint all round the hull, from one z to a greater one.
void PaintBand(Model& m, const Hull& hull, Vec2 lengthwise, Color color);
/// The same along its top alone, from one x to a greater one.
Model& PaintStripe(Model& m, const Hull& hull, Vec2 across, Vec2 lengthwise, Color color);

}  // namespace kestrow
