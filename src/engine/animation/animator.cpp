/*
 * Connects a state player, which moves time on and collects cues, with a mixer that writes the
 * pose to the nodes. Advance runs them in that order and announces the cues last, so listeners see
 * the finished pose. A new graph or a hidden node raises restarts_, which cancels the cues still
 * waiting.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"

namespace kestrow {

void Animator::SetGraph(AnimationGraph graph) {
  player_ = StatePlayer(std::move(graph));
  mixer_.Rebind();
  ++restarts_;
}

void Animator::SetGraphKeepingParameters(AnimationGraph graph) {
  const std::span<const CompiledGraph::Parameter> set = player_.Parameters();
  // Copied because the span looks into the player that SetGraph is about to replace.
  const std::vector<CompiledGraph::Parameter> kept(set.begin(), set.end());
  SetGraph(std::move(graph));
  for (const auto& [name, value] : kept) player_.Set(name, value);
}

void Animator::SetDefaultState(std::string_view state, float from) {
  if (const std::optional<int> found = FindState(state)) player_.SetDefault(*found, from);
}

void Animator::Bind(std::string property, std::function<void(float)> write, float rest) {
  mixer_.BindValue(std::move(property), std::move(write), rest);
}

void Animator::CrossFade(std::string_view state, float seconds, const PlayOptions& options) {
  const std::optional<int> found = FindState(state, options.layer);
  if (found && GetNode().IsActive()) player_.Enter(*found, std::max(seconds, 0.0f), options.from);
}

void Animator::CrossFadeNormalized(std::string_view state, float fraction, const PlayOptions& options) {
  const std::optional<int> found = FindState(state, options.layer);
  // The length is that of the state now playing on the target's layer: a fraction of 0.25 of a 2
  // second state fades for 0.5 seconds.
  if (found) CrossFade(state, fraction * CurrentLength(Graph().States()[*found].layer), options);
}

void Animator::SetTrigger(std::string_view name) {
  if (GetNode().IsActive()) player_.Set(name, 1);
}

void Animator::Advance(float seconds) {
  // Written this way round, the test turns NaN into 0 as well as negative time.
  player_.Advance(seconds > 0 ? seconds : 0);
  const std::vector<StatePlayer::Cue> cues = player_.TakeCues();
  const int restarts = restarts_;
  // Set before the listeners run, so if one disables and re-enables the animator, the flag stays
  // false and the system poses it again.
  posed_ = true;
  mixer_.Apply(player_, GetNode());
  // A listener may hide or destroy this node; what the frame had still in store then never happens.
  for (const StatePlayer::Cue& cue : cues) {
    if (restarts_ == restarts && IsAlive()) Announce(cue);
  }
}

void Animator::Announce(const StatePlayer::Cue& cue) {
  // The cue points at states or events in the old graph, and this copy keeps them alive during the
  // call.
  const AnimationGraph cueOwner = Graph();  // The listener may replace the graph.
  if (cue.leftState) return Guard("a state's exit", this, [&] { cue.leftState->onExit(*this); });
  const auto listeners = events_.find(cue.event->name);
  if (listeners != events_.end()) listeners->second.Fire(cue.event->number);
}

// The view points into the graph's own name, so copy it if it must outlast the graph.
std::string_view Animator::CurrentState(int layer) const {
  const AnimationState* state = player_.Current(layer);
  return state ? std::string_view(state->name) : std::string_view();
}

float Animator::ClipLength(std::string_view state) const {
  const std::optional<int> found = FindState(state);
  return found ? player_.Length(*found) : 0;
}

std::optional<int> Animator::FindState(std::string_view state, std::optional<int> layer) const {
  return Graph().Compiled().FindState(state, layer);
}

void Animator::OnEnable() {
  static unsigned enabled = 0;
  // With posedEvery at 2, turns 6 and 7 fall due in alternate frames.
  turn_ = enabled++;  // Neighbours are mostly made one after another, so they take turns.
  posed_ = false;
  owed_ = 0;
  AnimationSystem::Current().animators.Join(*this);
}

void Animator::OnDisable() { AnimationSystem::Current().animators.Leave(*this); }

void Animator::OnHide() {
  player_.Reset();
  ++restarts_;
}

}  // namespace kestrow
