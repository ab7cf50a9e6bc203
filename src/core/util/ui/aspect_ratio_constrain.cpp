/*
 * Fits a rect to the screen's shape by scaling its stored anchors and offsets horizontally, again
 * whenever the aspect changes.
 */
#include "core/util/ui/aspect_ratio_constrain.h"

#include "core/util/device/screen_shape.h"
#include "engine/ui/rect_transform.h"

namespace kestrow {

void AspectRatioConstrain::Apply() {
  // Reference 0.462 on a screen of 0.75 gives 0.616, with margins of 0.192, so anchors 0 and 1
  // become 0.192 and 0.808.
  const Vec2 squeeze(std::min(referenceAspect / ScreenAspect(), 1.0f), 1);
  const Vec2 margin = (1.0f - squeeze) * 0.5f;
  RectTransform& rect = RectOf(*this);
  // Computed from the stored originals, not the current rect, so repeated calls do not squeeze it
  // further.
  rect.SetAnchors({margin + squeeze * originalAnchorMin, margin + squeeze * originalAnchorMax});
  rect.SetOffsets(squeeze * originalOffsetMin, squeeze * originalOffsetMax);
}

void AspectRatioConstrain::CaptureCurrentAnchors() {
  const RectTransform& rect = RectOf(*this);
  originalAnchorMin = rect.GetAnchors().min;
  originalAnchorMax = rect.GetAnchors().max;
  originalOffsetMin = rect.OffsetMin();
  originalOffsetMax = rect.OffsetMax();
}

void AspectRatioConstrain::OnUpdate() {
  // Watches only the screen; after changing the reference or the originals, call Apply.
  if (std::abs(ScreenAspect() - lastAspect_) <= 0.001f) return;
  lastAspect_ = ScreenAspect();
  Apply();
}

}  // namespace kestrow
