#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// On a screen wider than the reference, squeezes its rect to the width that the reference would give it,
/// in the middle of its parent.
class AspectRatioConstrain : public Component {
 public:
  float referenceAspect = 0.462f;  ///< Width over height.

  // The placement on a screen no wider than the reference.
  Vec2 originalAnchorMin{0, 0};
  Vec2 originalAnchorMax{1, 1};
  Vec2 originalOffsetMin;
  Vec2 originalOffsetMax;

  void Apply();
  /// Takes those four from the rect as it is placed now. For staging, before this first runs.
  void CaptureCurrentAnchors();

 private:
  void OnEnable() override { Apply(); }
  void OnUpdate() override;

  float lastAspect_ = 0;
};

}  // namespace kestrow
