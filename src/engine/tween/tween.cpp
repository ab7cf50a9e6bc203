/*
 * Implements the handles through which game code sets up and controls tweens. A Tween refers to a
 * state owned by the TweenRunner; setters write to that state if it still exists and return the
 * same handle, so a chain works on one tween. A Sequence is a handle to a Timeline, and its ways
 * of adding a tween all end in Insert, which has the Timeline adopt it. The functions by target or
 * id search the runner, which leaves out tweens held by a sequence.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"
#include "engine/tween/tween_runner.h"

namespace kestrow {

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state_) state_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!state_) return *this;
  // Any negative count means endless, and 0 still plays once.
  state_->loops = count < 0 ? kForever : std::max(count, 1);
  state_->loopType = type;
  return *this;
}

Tween Tween::SetRelative() const {
  if (state_) state_->relative = true;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (state_) state_->clock = TweenClock::Unscaled;
  return *this;
}

Tween Tween::SetOnPhysicsSteps() const {
  if (state_) state_->clock = TweenClock::PhysicsSteps;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (state_) state_->id = std::move(id);
  return *this;
}

Tween Tween::SetOwner(const Object& owner) const {
  if (state_) state_->owner = owner;
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (state_) state_->onStart = std::move(action);
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (state_) state_->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state_) state_->onComplete = std::move(action);
  return *this;
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

void Tween::Kill() const {
  if (state_ && !state_->sequence) state_->Kill();
}

void Tween::Complete() const {
  if (state_ && !state_->sequence) state_->Complete();
}

Sequence::Sequence(const Object& target)
    : Tween(TweenRunner::Current().Add(std::make_unique<Timeline>(target))) {}

namespace {

// The cast is unchecked. It holds because a Sequence is either empty or made with a Timeline, so
// pass it a sequence's state and no other.
Timeline* TimelineOf(Handle<TweenState> state) { return static_cast<Timeline*>(state.Get()); }

}  // namespace

Sequence Sequence::Append(Tween tween) const {
  Timeline* timeline = TimelineOf(state_);
  // Moves the mark to the present end before joining. After appending 1 second and joining 2, both
  // start at 0 and the next Append starts at 2.
  if (timeline) timeline->lastAppendedAt = timeline->duration;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
  // Insert leaves the mark alone, so a Join after an Insert still goes with the last appended
  // tween.
  return state_ ? Insert(TimelineOf(state_)->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
  // The timeline takes the tween's total time into its length here, so set delay and loops before
  // adding it.
  if (state_ && tween.state_) TimelineOf(state_)->Adopt(atSeconds, *tween.state_);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // A tween without a Begin writes no property and just takes up time. Its target is the
  // sequence's own state, which ties it to the sequence.
  return state_ ? Append(tween::Make(*state_, seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  // A tween of no length, whose completion is the callback.
  return state_ ? Append(tween::Make(*state_, 0, {}).OnComplete(std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
  return state_ ? Insert(atSeconds, tween::Make(*state_, 0, {}).OnComplete(std::move(action))) : *this;
}

namespace tween {
namespace {

std::vector<TweenState*> Targeting(const Object& target) {
  // The matches are gathered into a separate list first, so callbacks that add tweens do not
  // disturb the loop over it.
  return TweenRunner::Current().Select(
      [&](const TweenState& state) { return state.target.Get() == &target; });
}

std::vector<TweenState*> WithId(std::string_view id) {
  return TweenRunner::Current().Select([&](const TweenState& state) { return state.id == id; });
}

}  // namespace

Tween Make(const Object& target, float seconds, Begin begin) {
  return Tween(TweenRunner::Current().Add(std::make_unique<TweenState>(target, seconds, std::move(begin))));
}

void Kill(const Object& target) { std::ranges::for_each(Targeting(target), &TweenState::Kill); }
void Complete(const Object& target) { std::ranges::for_each(Targeting(target), &TweenState::Complete); }
bool IsTweening(const Object& target) { return !Targeting(target).empty(); }
void KillId(std::string_view id) { std::ranges::for_each(WithId(id), &TweenState::Kill); }
void CompleteId(std::string_view id) { std::ranges::for_each(WithId(id), &TweenState::Complete); }

}  // namespace tween
}  // namespace kestrow
