/*
 * Starts a wait on each enable until one has run to its end, and then disables the listed layout
 * components group by group.
 */
#include "core/util/ui/layout_closer.h"

namespace kestrow {
namespace {

void DisableAll(const auto& components) {
  for (const auto& component : components) {
    if (component) component->SetEnabled(false);
  }
}

}  // namespace

void LayoutCloser::OnEnable() {
  if (isClosed_) return;
  closing_.Stop();
  closing_ = StartRoutine(Close());
}

Routine LayoutCloser::Close() {
  co_await NextFrame();
  co_await Seconds(closeDuration);
  DisableAll(layouts.verticalLayouts);
  DisableAll(layouts.horizontalLayouts);
  DisableAll(layouts.contentSizeFitters);
  DisableAll(layouts.layoutElements);
  DisableAll(layouts.gridLayouts);
  // Set last, so a wait that is cut short leaves it false and the next enable begins another.
  isClosed_ = true;
}

}  // namespace kestrow
