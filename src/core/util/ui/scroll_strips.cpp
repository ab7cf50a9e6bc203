/*
 * Both components turn a rate into an anchored position, one along x and the other along y.
 */
#include "core/util/ui/scroll_strips.h"

#include "core/util/math/remap.h"
#include "engine/base/log.h"

namespace kestrow {

void ProgressUI::Preview(float rate) {
  contentRect->SetAnchoredPosition({SenkHelper::Remap(rate, 0, 1, minValue, maxValue), 0});
}

void ScrollViewSlider::Preview() {
  SetScrollRate();
  Log::Info("{}", rate);
}

void ScrollViewSlider::OnCreate() {
  objectCount = grid->GetNode().ChildCount();
  SetScrollRate();
}

void ScrollViewSlider::OnPhysicsStep() {
  // Stored first, so the strip is placed from this step's value: with a range of 400, a local y of
  // 0.25 gives 100.
  SetRate(slideValue->LocalPosition().y);
  SetScrollRate();
}

}  // namespace kestrow
