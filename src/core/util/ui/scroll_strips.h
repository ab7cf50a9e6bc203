#pragma once

#include <vector>

#include "engine/ui/layout/layouts.h"
#include "engine/ui/rect_transform.h"

namespace kestrow {

/// Slides a strip sideways to one of several authored stops.
class ProgressUI : public Component {
 public:
  Handle<RectTransform> contentRect;
  float minValue = 0;  ///< The strip's anchored x at rate 0...
  float maxValue = 0;  ///< ...and at rate 1.
  std::vector<float> scrollRateByShow;

  void SetScrollRate(int index) { Preview(scrollRateByShow.at(index)); }
  /// Shows any rate, for finding the stops.
  void Preview(float rate);
};

/// Scrolls a strip up and down as another node, which a clip or a tween moves, rises and falls.
class ScrollViewSlider : public Component {
 public:
  float rate = 0;
  Handle<RectTransform> contentRect;
  Handle<GridLayout> grid;
  float maxScrollValue = 0;  ///< The strip's anchored y at rate 1.
  Handle<Node> slideValue;   ///< Its local y becomes `rate` at every physics step.
  int objectCount = 0;       ///< The grid's children, counted at creation.

  void SetRate(float value) { rate = value; }
  void SetScrollRate() { contentRect->SetAnchoredPosition({0, rate * maxScrollValue}); }
  /// Shows and logs `rate`, for tuning the range.
  void Preview();

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
};

}  // namespace kestrow
