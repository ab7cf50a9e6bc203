/*
 * Plays an animation graph. Each layer is a stack of runs, oldest first, with newer ones fading in
 * over older ones; a run's position is counted in passes, where 1 is one full play of its clip or
 * blend. Advance cuts the frame at each transition that falls due, moves the runs and queues cues
 * for events passed and states left. CollectShares then tells the mixer how much of which clip
 * shows, and at what second. A layer is either empty for want of a first state or holds at least
 * one run, which the code reading its back depends on.
 */
#include "engine/animation/state_player.h"

#include <algorithm>

namespace kestrow {
namespace {

/// Ends a frame whose transitions lead round in a circle.
constexpr int kMostTransitionsPerFrame = 16;

/// Sums of frame times fall a hair short of the round numbers at which events are authored.
constexpr double kSlackPasses = 1e-6;

// At 2.25 passes a looping clip of 0.8 seconds stands at 0.2; one that does not loop stays at its
// end.
float SecondsInto(const Clip& clip, double passes) {
  return static_cast<float>(clip.loop ? passes - std::floor(passes) : std::min(passes + kSlackPasses, 1.0)) *
         clip.length;
}

}  // namespace

StatePlayer::StatePlayer(AnimationGraph graph) : graph_(std::move(graph)), compiled_(&graph_.Compiled()) {
  for (int layer = 0; layer < kAnimationLayers; ++layer) {
    if (const std::optional<int> first = compiled_->FirstState(layer)) defaults_[layer] = {{.state = *first}};
  }
  Reset();
}

void StatePlayer::Reset() {
  // This also drops parameters that Set added and the graph does not name.
  parameters_.assign(compiled_->parameters.begin(), compiled_->parameters.end());
  layers_ = defaults_;
  cues_.clear();
}

void StatePlayer::SetDefault(int state, float from) {
  defaults_[compiled_->authoredStates[state].layer] = {{.state = state, .passes = std::max(from, 0.0f)}};
  // Passing a starting point forces a new run even when the state is already playing.
  Enter(state, 0, from);
}

void StatePlayer::Enter(int state, float fade, std::optional<float> from) {
  Layer& layer = layers_[compiled_->authoredStates[state].layer];
  // A state that was never shown has nothing to fade from, fires nothing and is not "left".
  if (!layer.back().moved && (from || layer.back().state != state)) layer.pop_back();
  // Asking for the state that is already running changes nothing, so callers may repeat the
  // request in every frame without restarting it.
  if (!from && !layer.empty() && layer.back().state == state && IsRunning(layer.back())) return;
  layer.push_back(
      {.state = state, .passes = std::max(from.value_or(0), 0.0f), .fade = layer.empty() ? 0 : fade});
  DropHiddenRuns(layer);
}

void StatePlayer::PrefetchRuns() const {
  for (const Layer& layer : layers_) {
    if (!layer.empty()) __builtin_prefetch(layer.data(), 1);
  }
  if (!parameters_.empty()) __builtin_prefetch(parameters_.data());
}

void StatePlayer::Advance(float seconds) {
  for (Layer& layer : layers_) {
    if (!layer.empty()) AdvanceLayer(layer, seconds);
  }
}

// A frame is cut at each transition, so that a long one passes through the same states as many short ones.
void StatePlayer::AdvanceLayer(Layer& layer, float seconds) {
  for (int taken = 0; taken < kMostTransitionsPerFrame; ++taken) {
    const std::optional<DueExit> due = FindExit(layer.back(), seconds);
    if (!due) break;
    // The runs move exactly up to the transition, and the new state gets what is left: with an
    // exit due 0.2 seconds into a frame of 0.5, it plays for 0.3.
    MoveRuns(layer, due->wait);
    seconds -= due->wait;
    Take(*due->exit, layer);
  }
  MoveRuns(layer, seconds);
}

std::optional<StatePlayer::DueExit> StatePlayer::FindExit(const Run& run, float within) const {
  std::optional<DueExit> first;
  for (const CompiledGraph::Exit& exit : compiled_->states[run.state].exits) {
    if (!std::ranges::all_of(exit.conditions, [&](const auto& condition) { return Holds(condition); }))
      continue;
    // Exit times are in passes. At 0.75 passes, an exit time of 1 and a rate of 0.5 passes per
    // second give a wait of 0.5 seconds.
    const double missing = exit.exitTime - run.passes;
    const double rate = PassesPerSecond(run.state);
    if (missing > rate * within + kSlackPasses) continue;
    // The slack above can admit an exit just past the frame's end; without the cap, the time left
    // over would turn negative.
    const float wait = missing > 0 && rate > 0 ? std::min(static_cast<float>(missing / rate), within) : 0;
    // Of exits due at the same moment, the one listed first wins.
    if (!first || wait < first->wait) first = {&exit, wait};
  }
  return first;
}

bool StatePlayer::Holds(const CompiledGraph::Condition& condition) const {
  const float value = parameters_[condition.parameter].value;
  switch (condition.test) {
    // Tests as Unequal does; what sets a trigger apart is that Take puts it back to 0.
    case When::Test::Triggered:
    case When::Test::Unequal: return value != condition.operand;
    case When::Test::Equal: return value == condition.operand;
    case When::Test::Above: return value > condition.operand;
    case When::Test::Below: return value < condition.operand;
  }
  return false;
}

void StatePlayer::Take(const CompiledGraph::Exit& exit, Layer& layer) {
  // Only the exit that is taken uses up its triggers; one whose exit is not yet due stays set for
  // later frames.
  for (const CompiledGraph::Condition& condition : exit.conditions) {
    if (condition.test == When::Test::Triggered) parameters_[condition.parameter].value = 0;
  }
  layer.push_back({.state = exit.to, .fade = exit.fade});
  DropHiddenRuns(layer);
}

void StatePlayer::MoveRuns(Layer& layer, float seconds) {
  for (auto run = layer.begin(); run != layer.end(); ++run) {
    // An outgoing state is heard until it is covered; not at all under a new run of itself.
    float heard = seconds;
    bool restarted = false;
    for (auto over = run + 1; over != layer.end(); ++over) {
      // With a fade of 0.3 at age 0.2 above it, a run moves just 0.1 seconds in a frame of 0.5, so
      // events beyond that stay silent.
      heard = std::min(heard, over->fade - over->age);
      restarted |= over->state == run->state;
    }
    MoveTo(*run, run->passes + heard * PassesPerSecond(run->state), !restarted);
    run->age += seconds;
  }
  DropHiddenRuns(layer);
}

void StatePlayer::MoveTo(Run& run, double passes, bool withEvents) {
  // The first move reaches slightly back, to include an event at the very start. Later moves begin
  // where the last one ended, slack included, so no event fires twice.
  const double after = run.passes + (run.moved ? kSlackPasses : -kSlackPasses);
  const double until = passes + kSlackPasses;
  // In a blend only the stronger clip's events fire, so two walks mixed together do not double
  // their footsteps.
  const Clip& clip = *MixOf(run.state).major->clip;
  if (withEvents && !clip.events.empty()) {
    const double firstPass = clip.loop ? std::floor(run.passes) : 0;
    const double lastPass = clip.loop ? std::floor(until) : 0;
    // A looping run may cross several passes in one move. Going from 0.9 to 1.3 with an event a
    // quarter of the way in, pass 0 puts it at 0.25, already behind, and pass 1 at 1.25, which
    // fires.
    for (double pass = firstPass; pass <= lastPass; ++pass) {
      for (const ClipEvent& event : clip.events) {
        const double at = pass + event.time / clip.length;
        if (at > after && at <= until) cues_.push_back({.event = &event});
      }
    }
  }
  run.passes = passes;
  run.moved = true;
}

void StatePlayer::DropHiddenRuns(Layer& layer) {
  // Finds the newest run at full strength; all below it are out of sight. The newest run itself is
  // never dropped, so the layer keeps a back.
  auto cover = layer.end() - 1;
  while (cover != layer.begin() && cover->Strength() < 1) --cover;
  for (auto run = layer.begin(); run != cover; ++run) {
    const AnimationState& state = compiled_->authoredStates[run->state];
    // A state that also has a newer run has not been left. In a stack of A, B, A with the last at
    // full strength, only B reports its exit.
    const bool restarted = std::ranges::count(run + 1, layer.end(), run->state, &Run::state) > 0;
    if (state.onExit && !restarted) cues_.push_back({.leftState = &state});
  }
  layer.erase(layer.begin(), cover);
}

StatePlayer::Mix StatePlayer::MixOf(int index) const {
  const CompiledGraph::State& state = compiled_->states[index];
  const CompiledGraph::Motion* low = &state.motions.front();
  if (state.motions.size() == 1) return {low, low, 0};
  const float value = parameters_[*state.blendParameter].value;
  while (low + 1 != &state.motions.back() && low[1].blendValue < value) ++low;
  // The pair around the value is blended. With motions at 0, 2 and 6, a value of 5 gives a share
  // of 0.75, so the one at 6 leads and the one at 2 has 0.25.
  const float share = InverseLerp(low->blendValue, low[1].blendValue, value);
  return share > 0.5f ? Mix{low + 1, low, 1 - share} : Mix{low, low + 1, share};
}

float StatePlayer::Length(const Mix& mix) {
  // Blended clips share one pass, so equal parts of a 1 second and a 2 second clip take 1.5
  // seconds.
  return Lerp(mix.major->clip->length, mix.minor->clip->length, mix.minorShare);
}

double StatePlayer::PassesPerSecond(int state) const {
  double speed = compiled_->authoredStates[state].speed;
  if (const std::optional<int> factor = compiled_->states[state].speedParameter)
    speed *= parameters_[*factor].value;
  // A speed that is zero, negative or not finite holds the run still; exit times it has not
  // reached then never fall due.
  return speed > 0 && std::isfinite(speed) ? speed / Length(state) : 0;
}

void StatePlayer::CollectShares(int layer, Shares& shares) const {
  float left = 1;
  // Newest first: each run takes its eased strength out of what the ones above it left, so a
  // newest run at 0.5 leaves half for those below.
  for (auto run = layers_[layer].rbegin(); run != layers_[layer].rend(); ++run) {
    const float weight = left * SmoothStep(0, 1, run->Strength());
    left -= weight;
    const auto add = [&](const CompiledGraph::Motion* motion, float part) {
      // Skipping empty parts also keeps a state with one motion, where major and minor are the
      // same, from being listed twice.
      if (part > 0) shares.push_back({motion, SecondsInto(*motion->clip, run->passes), part});
    };
    const Mix mix = MixOf(run->state);
    add(mix.major, weight * (1 - mix.minorShare));
    add(mix.minor, weight * mix.minorShare);
  }
}

void StatePlayer::Set(std::string_view parameter, float value) {
  const auto found = std::ranges::find(parameters_, parameter, &CompiledGraph::Parameter::name);
  if (found == parameters_.end()) {
    // Unknown names go at the end, so the indices in the compiled conditions still point at their
    // own parameters.
    parameters_.push_back({std::string(parameter), value});
  } else {
    found->value = value;
  }
}

float StatePlayer::Get(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters_, parameter, &CompiledGraph::Parameter::name);
  return found == parameters_.end() ? 0 : found->value;
}

const AnimationState* StatePlayer::Current(int layer) const {
  return layers_.at(layer).empty() ? nullptr : &compiled_->authoredStates[layers_[layer].back().state];
}

float StatePlayer::Passes(int layer) const {
  // Current checks the layer index and that the layer has a run, which makes the plain access
  // after it valid.
  return Current(layer) ? static_cast<float>(layers_[layer].back().passes) : 0;
}

float StatePlayer::CurrentLength(int layer) const {
  return Current(layer) ? Length(layers_[layer].back().state) : 1;
}

}  // namespace kestrow
