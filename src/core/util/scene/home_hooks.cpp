#include "core/util/scene/home_hooks.h"

#include "engine/frame/time.h"

namespace kestrow {

void HomeLayoutCheck::OnPhysicsStep() {
  // Frames and steps keep a fixed beat, so every thirtieth frame may be one that never has a step.
  constexpr int kFramesBetweenLooks = 30;
  if (Time::Frame() < nextLook_) return;
  nextLook_ = (Time::Frame() / kFramesBetweenLooks + 1) * kFramesBetweenLooks;
  if (homeLayout->IsActiveSelf() && levels->IsLevelPlaying()) homeLayout->SetActive(false);
}

}  // namespace kestrow
