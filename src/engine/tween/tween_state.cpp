/*
 * Plays a tween to a given point in time. That time includes the delay; it is split into whole
 * passes done and a fraction of the current one, then eased and handed to the function that
 * `begin_` returned. `begin_` runs only on the first play past the delay, so it reads the start
 * value then. PlayTo goes forward with callbacks, RewindTo goes back without them, and both keep
 * `elapsed_`, `passesDone_` and `finished_` in step.
 */
#include "engine/tween/tween_state.h"

#include "engine/frame/time.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

// Null for an object that is neither a component nor a node; IsSuspended then asks about the whole
// game instead.
const Node* NodeOf(const Object& object) {
  const auto* component = dynamic_cast<const Component*>(&object);
  return component ? &component->GetNode() : dynamic_cast<const Node*>(&object);
}

}  // namespace

TweenState::TweenState(const Object& target, float seconds, tween::Begin begin)
    : target(target),
      owner(target),
      duration(std::max(0.0f, seconds)),
      begin_(std::move(begin)),
      node_(NodeOf(target)) {}

bool TweenState::IsActive() const {
  // The first test asks whether a sequence was ever set, the second whether it still exists. A
  // tween whose sequence is gone is therefore inactive too.
  return IsAlive() && target && owner && (!sequence || (*sequence && (*sequence)->IsActive()));
}

bool TweenState::IsSuspended() const { return node_ ? node_->IsSuspended() : Scenes::IsGameSuspended(); }

double TweenState::TotalSeconds() const { return delay + static_cast<double>(duration) * std::max(loops, 1); }

int TweenState::PassesDoneAt(double playTime) const {
  // Nothing can be divided by a zero duration: a finite tween has all its passes done at once, an
  // endless one gets one more with every call.
  if (duration == 0) return loops == kForever ? passesDone_ + 1 : loops;
  // The tolerance counts a pass as done when rounding leaves the time a hair short of its end.
  const int passes = FloorToInt((playTime + kTimeTolerance) / duration);
  return loops == kForever ? passes : std::min(passes, loops);
}

void TweenState::PlayTo(double time) {
  elapsed_ = time;
  const double playTime = time - delay;
  if (finished_ || playTime < -kTimeTolerance || !IsActive()) return;
  if (!begun_) Begin();

  // Every pass is shown at its end, however long the frame, so that a sequence skips no callback.
  for (const int due = PassesDoneAt(playTime); passesDone_ < due && IsActive();) {
    Show(passesDone_++, 1);
    if (passesDone_ != loops && loopType == LoopType::Restart) Restart();
  }
  if (finished_) return;  // Completed from inside one of its own callbacks.
  finished_ = passesDone_ == loops;
  // With delay 1, duration 2 and time 6, play time is 5: two passes are done and the third shows
  // at 0.5.
  if (!finished_ && duration > 0) Show(passesDone_, playTime / duration - passesDone_);
  // Kept apart from `finished_`, which onUpdate can change by completing or rewinding this tween.
  // A nested completion then does not run onComplete twice.
  const bool completes = finished_;
  CallBack(onUpdate);
  if (!completes || !IsActive()) return;

  // It has ended by the time that its last callback runs.
  if (!sequence) Retire();
  // Not through CallBack, which would ask IsActive of a tween that may just have retired.
  if (onComplete) Guard("a tween's callback", owner.Get(), Action(onComplete));
}

void TweenState::RewindTo(double time) {
  if (!begun_ || time >= elapsed_) return;
  elapsed_ = time;
  const double playTime = time - delay;
  if (playTime >= TotalSeconds() - delay) return;
  finished_ = false;
  // The duration is above zero wherever this divides: with a zero one, the test against the total
  // has already returned for any play time from 0 up.
  passesDone_ = playTime <= 0 ? 0 : FloorToInt(playTime / duration);
  if (playTime < 0) Restart();
  Show(passesDone_, playTime <= 0 ? 0 : playTime / duration - passesDone_);
}

void TweenState::Complete() {
  if (loops != kForever) PlayTo(TotalSeconds());
}

void TweenState::Begin() {
  begun_ = true;
  if (begin_) apply_ = begin_(relative);
  CallBack(onStart);
}

void TweenState::Show(int pass, float fraction) {
  // Odd passes of a yoyo run back: a quarter into pass 1, the ease is given 0.75.
  const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
  if (IsActive()) ShowProgress(Eased(ease, backwards ? 1 - fraction : fraction));
}

void TweenState::ShowProgress(float progress) {
  if (apply_) apply_(progress);
}

// Takes a copy, since the callback may replace itself.
void TweenState::CallBack(Action action) const {
  if (action && IsActive()) Guard("a tween's callback", owner.Get(), action);
}

}  // namespace kestrow
