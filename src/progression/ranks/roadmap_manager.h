#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrow {

class Image;
class RectTransform;

/// A row of dots that shows how far a level has come. It has a RowLayout below it, which holds the caps and
/// the dots.
class RoadmapManager final : public Component {
 public:
  Handle<Image> headOfRoad, endOfRoad;
  std::vector<Handle<Image>> roadmapItems;
  Handle<RectTransform> backImg;
  Sprite preSprite, currentSprite, nextSprite, headSprite, endSprite;
  int roadCount = 5;  ///< Dots shown; at least 1.
  bool showBackground = true, showHeadOfRoad = true, showEndOfRoad = true;

  /// Past the last dot it starts again at the first.
  void Init(int data);

 private:
  void ShowDots(int position);
  void FitToContent();
};

}  // namespace kestrow
