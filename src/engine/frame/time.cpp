/*
 * Advances the static clocks once a frame and pays scaled time out to physics in steps. BeginFrame
 * adds to the backlog, and NextStep must then be called until it returns false, since that last
 * call also clears inStep, which Delta() reads.
 */
#include "engine/frame/time.h"

#include <algorithm>

namespace kestrow {
namespace {

/// Slow motion shortens the step; if the scale is restored first, one frame must not run thousands.
constexpr int kMaxStepsPerFrame = 16;
constexpr float kShortestStep = 0.0001f;

}  // namespace

Time::State Time::state_;

double Time::Now(TimeBase base) {
  return base == TimeBase::Scaled     ? state_.scaled
         : base == TimeBase::Unscaled ? state_.unscaled
                                      : state_.real;
}

void Time::SetScale(float scale) { state_.scale = std::max(0.0f, scale); }

void Time::SetPhysicsStep(float seconds) { state_.nextStep = std::max(kShortestStep, seconds); }

void Time::BeginFrame(bool suspended) {
  ++state_.frame;
  state_.real += kFrameSeconds;
  state_.delta = suspended ? kFrameSeconds : kFrameSeconds * state_.scale;
  state_.stepsThisFrame = 0;
  if (suspended) return;
  state_.unscaled += kFrameSeconds;
  state_.scaled += state_.delta;
  state_.unstepped += state_.delta;
}

bool Time::NextStep() {
  // Dropping the backlog ends the loop, as nextStep is never zero.
  if (state_.stepsThisFrame == kMaxStepsPerFrame) state_.unstepped = 0;
  state_.inStep = state_.unstepped >= state_.nextStep;
  if (!state_.inStep) return false;
  // Copied, so that SetPhysicsStep called during a step leaves that step's Delta() alone.
  state_.step = state_.nextStep;
  state_.unstepped -= state_.step;
  ++state_.stepsThisFrame;
  return true;
}

}  // namespace kestrow
