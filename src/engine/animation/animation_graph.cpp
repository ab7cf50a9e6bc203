/*
 * Turns authored states and transitions, which refer to each other by name, into a compiled graph
 * that refers by index. States are compiled first, at the same indices as their authored forms,
 * and transitions then become exits on the states they leave. Parameters and properties are
 * gathered in shared lists as they are met. The result is held as const and shared between copies,
 * so extending a graph compiles a new one.
 */
#include "engine/animation/animation_graph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/compiled_graph.h"

namespace kestrow {
namespace {

// Finds the parameter or appends it. With "Speed" and "Hit" present, "Hit" gives 1 and a new "Run"
// gives 2. Entries are only appended here, so indices given out earlier stay valid.
int AddParameter(CompiledGraph& graph, const std::string& name) {
  const int index =
      std::ranges::find(graph.parameters, name, &CompiledGraph::Parameter::name) - graph.parameters.begin();
  if (index == std::ssize(graph.parameters)) graph.parameters.push_back({name});
  return index;
}

// Clips that key the same channel of the same target get the same index.
int AddProperty(CompiledGraph& graph, const CompiledGraph::Property& property) {
  const int index = std::ranges::find(graph.properties, property) - graph.properties.begin();
  if (index == std::ssize(graph.properties)) graph.properties.push_back(property);
  return index;
}

CompiledGraph::Motion CompileMotion(CompiledGraph& graph, const ClipBlend::Point& point) {
  CompiledGraph::Motion motion{point.value, point.clip, {}, {}};
  for (const Track& track : point.clip->tracks) {
    motion.properties.push_back(AddProperty(graph, {track.channel, track.target}));
    // A track whose keys all equal the first one is kept as a single value. The lists of
    // properties and stills both stay parallel to the clip's tracks.
    const bool still =
        std::ranges::all_of(track.keys, [&](const auto& key) { return key.value == track.keys[0].value; });
    motion.stills.push_back(still ? std::optional(MixedForm(track.channel, track.keys[0].value))
                                  : std::nullopt);
  }
  return motion;
}

CompiledGraph::State CompileState(CompiledGraph& graph, const AnimationState& authored) {
  if (authored.layer < 0 || authored.layer >= kAnimationLayers) {
    throw std::invalid_argument("animation state \"" + authored.name +
                                "\" is on a layer that does not exist");
  }
  CompiledGraph::State state;
  for (const ClipBlend::Point& point : authored.blend.points)
    state.motions.push_back(CompileMotion(graph, point));
  // Points may be authored in any order: 1, 0, 0.5 becomes 0, 0.5, 1, and equal values keep their
  // written order. Once there are points, the state's own clip is not used.
  std::ranges::stable_sort(state.motions, {}, &CompiledGraph::Motion::blendValue);
  if (state.motions.empty()) {
    state.motions.push_back(CompileMotion(graph, {0, authored.clip}));
  } else {
    state.blendParameter = AddParameter(graph, authored.blend.parameter);
  }
  if (!authored.speedParameter.empty()) {
    state.speedParameter = AddParameter(graph, authored.speedParameter);
    // The parameter multiplies the speed, so a start at 0 would hold the state still until someone
    // set it.
    graph.parameters[*state.speedParameter].value = 1;
  }
  return state;
}

CompiledGraph::Exit CompileExit(CompiledGraph& graph, const AnimationTransition& transition, int to) {
  // A written exit time wins, even beside conditions. Otherwise an exit without conditions waits
  // for one pass and one with conditions for none.
  CompiledGraph::Exit exit{
      to, {}, transition.exitTime.value_or(transition.when.empty() ? 1 : 0), transition.fade};
  for (const When& when : transition.when) {
    exit.conditions.push_back({AddParameter(graph, when.parameter), when.test, when.operand});
  }
  return exit;
}

// A named source is matched exactly, so it may lead back into itself. An empty one matches each
// state except the target, which it matches only if a condition is a trigger; a lasting condition
// would otherwise restart the target again and again.
bool Leaves(const AnimationTransition& transition, const std::string& state) {
  if (!transition.from.empty()) return transition.from == state;
  return transition.to != state ||
         std::ranges::count(transition.when, When::Test::Triggered, &When::test) > 0;
}

void CompileTransition(CompiledGraph& graph, const AnimationTransition& transition) {
  // An open source with a known target is valid even if it yields no exit, as when the target is
  // alone on its layer.
  bool joinsStates = transition.from.empty() && graph.FindState(transition.to);
  for (size_t from = 0; from < graph.states.size(); ++from) {
    const AnimationState& state = graph.authoredStates[from];
    // Exits stay within a layer. If both layers have "Idle" and "Hit", one transition from "Idle"
    // to "Hit" adds an exit on each.
    const std::optional<int> to = graph.FindState(transition.to, state.layer);
    if (!to || !Leaves(transition, state.name)) continue;
    graph.states[from].exits.push_back(CompileExit(graph, transition, *to));
    joinsStates = true;
  }
  if (!joinsStates) {
    throw std::invalid_argument("no layer has the animation states \"" + transition.from + "\" and \"" +
                                transition.to + "\"");
  }
}

}  // namespace

// Without a layer, the lowest one that has the name wins: "Idle" on layer 1 at index 0 and on
// layer 0 at index 3 gives 3. Within a layer the first match wins.
std::optional<int> CompiledGraph::FindState(std::string_view name, std::optional<int> layer) const {
  std::optional<int> found;
  for (int i = 0; i < std::ssize(authoredStates); ++i) {
    const AnimationState& state = authoredStates[i];
    if (state.name != name || state.layer != layer.value_or(state.layer)) continue;
    if (!found || state.layer < authoredStates[*found].layer) found = i;
  }
  return found;
}

std::optional<int> CompiledGraph::FirstState(int layer) const {
  const auto first = std::ranges::find(authoredStates, layer, &AnimationState::layer);
  if (first == authoredStates.end()) return {};
  return first - authoredStates.begin();
}

AnimationGraph::AnimationGraph(std::vector<AnimationState> states,
                               std::vector<AnimationTransition> transitions) {
  auto graph = std::make_shared<CompiledGraph>();
  graph->authoredStates = std::move(states);
  graph->authoredTransitions = std::move(transitions);
  // All states must exist before the first transition, which walks the compiled states and looks
  // up names among them.
  for (const AnimationState& state : graph->authoredStates)
    graph->states.push_back(CompileState(*graph, state));
  for (const AnimationTransition& transition : graph->authoredTransitions)
    CompileTransition(*graph, transition);
  compiled_ = std::move(graph);
}

AnimationGraph AnimationGraph::With(std::vector<AnimationState> states,
                                    std::vector<AnimationTransition> transitions) const {
  std::vector<AnimationState> all = States();
  for (AnimationState& state : states) {
    if (const std::optional<int> old = compiled_->FindState(state.name, state.layer)) {
      // Replacing in place keeps the state's position, so a layer's default stays first, and
      // earlier transitions find the new state by its name.
      all[*old] = std::move(state);
    } else {
      all.push_back(std::move(state));
    }
  }
  const std::vector<AnimationTransition>& earlier = compiled_->authoredTransitions;
  // Earlier transitions go in front and so keep precedence over the added ones when several are
  // due.
  transitions.insert(transitions.begin(), earlier.begin(), earlier.end());
  return AnimationGraph(std::move(all), std::move(transitions));
}

const std::vector<AnimationState>& AnimationGraph::States() const { return compiled_->authoredStates; }

}  // namespace kestrow
