#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/paint/pen.h"

namespace kestrow {

class Graphic;
class PointerHandler;

/// A running graphic or pointer handler, with all that its ancestors do to it.
struct UiItem {
  Graphic* graphic = nullptr;
  PointerHandler* handler = nullptr;
  Pen pen;
  bool touchable = true;
};

/// The part of a canvas that sorts as one, back to front. Good until the tree changes.
struct UiLayer {
  const Canvas* root = nullptr;
  int order = 0;
  Mat4 canvasToWorld;  ///< The identity for overlays, which all share the screen's space.
  std::vector<UiItem> items;
};

/// What is showing, back to front. Painting and ray casting both start here, so they cannot disagree.
std::vector<UiLayer> CollectLayers(CanvasMode mode);

}  // namespace kestrow
