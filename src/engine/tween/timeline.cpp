#include "engine/tween/timeline.h"

#include <algorithm>

namespace kestrow {

namespace {

constexpr double kSlack = 1e-4;

}  // namespace

Timeline::Timeline(const Object& target) : TweenState(target, 0, {}) { ease = Ease::Linear; }

void Timeline::Adopt(double atSeconds, TweenState& tween) {
  if (tween.sequence || &tween == this) throw std::logic_error("a tween can be in one sequence only");
  tween.sequence = *this;
  if (tween.loops == kForever) tween.loops = 1;
  slots_.insert(std::ranges::upper_bound(slots_, atSeconds, {}, &Slot::at), {atSeconds, tween});
  duration = std::max<float>(duration, atSeconds + tween.TotalSeconds());
}

void Timeline::ShowProgress(float progress) {
  const double time = static_cast<double>(progress) * duration;
  if (time < time_) return RewindSlots(time);
  time_ = time;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    TweenState* tween = slots_[i].tween.Get();
    if (!tween) continue;
    // A slot has ended when the next one begins, whatever rounding did to the two times.
    const double local = time - slots_[i].at;
    tween->PlayTo(local + kSlack >= tween->TotalSeconds() ? tween->TotalSeconds() : local);
  }
}

// Last first, so that where two slots move one property the earlier start value wins.
void Timeline::RewindSlots(double time) {
  time_ = time;
  for (std::size_t i = slots_.size(); i-- > 0;) {
    if (TweenState* tween = slots_[i].tween.Get()) tween->RewindTo(time - slots_[i].at);
  }
}

}  // namespace kestrow
