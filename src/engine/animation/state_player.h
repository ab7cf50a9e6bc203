#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/compiled_graph.h"
#include "engine/base/large_pages.h"

namespace kestrow {

/// The clockwork of an animator: which states play, how far along and how strongly. It touches no node and
/// calls nobody back, so nothing can change under it while it runs.
class StatePlayer {
 public:
  /// Something passed on the way, to be announced: a clip's event, or else the end of a state.
  struct Cue {
    const ClipEvent* event = nullptr;
    const AnimationState* leftState = nullptr;
  };

  /// One clip's part in the pose of a layer. A layer's weights add up to 1.
  struct Share {
    const CompiledGraph::Motion* motion;
    float seconds;
    float weight;
  };

  explicit StatePlayer(AnimationGraph graph);

  const AnimationGraph& Graph() const { return graph_; }
  /// Goes back to the default states and the parameters' starting values, and forgets the cues.
  void Reset();
  /// Also enters it.
  void SetDefault(int state, float from);
  /// Without `from`, a state that is still running goes on undisturbed.
  void Enter(int state, float fade, std::optional<float> from);
  void Advance(float seconds);

  void Set(std::string_view parameter, float value);
  float Get(std::string_view parameter) const;
  /// Every parameter that has a value: the graph's, and those set since.
  std::span<const CompiledGraph::Parameter> Parameters() const { return parameters_; }

  const AnimationState* Current(int layer) const;
  bool IsFading(int layer) const { return layers_.at(layer).size() > 1; }
  float Passes(int layer) const;
  /// Seconds for one pass at a speed of 1.
  float Length(int state) const { return Length(MixOf(state)); }
  float CurrentLength(int layer) const;

  using Shares = std::vector<Share, LargePageAllocator<Share>>;
  void CollectShares(int layer, Shares& shares) const;
  std::vector<Cue> TakeCues() { return std::exchange(cues_, {}); }
  /// Asks ahead for the runs and parameters that Advance reads.
  void PrefetchRuns() const;

 private:
  struct Run {
    int state = 0;
    double passes = 0;
    float fade = 0;
    float age = 0;
    bool moved = false;  ///< Until then, events at the very starting time are still to come.

    float Strength() const { return age < fade ? age / fade : 1; }
  };
  /// The current state last, after those that it is fading in over.
  using Layer = std::vector<Run, LargePageAllocator<Run>>;

  struct Mix {
    const CompiledGraph::Motion* major;
    const CompiledGraph::Motion* minor;
    float minorShare;
  };

  struct DueExit {
    const CompiledGraph::Exit* exit;
    float wait;
  };

  static float Length(const Mix& mix);
  Mix MixOf(int state) const;
  double PassesPerSecond(int state) const;
  bool IsRunning(const Run& run) const { return run.passes < 1 || MixOf(run.state).major->clip->loop; }
  bool Holds(const CompiledGraph::Condition& condition) const;
  std::optional<DueExit> FindExit(const Run& run, float within) const;
  void Take(const CompiledGraph::Exit& exit, Layer& layer);
  void AdvanceLayer(Layer& layer, float seconds);
  void MoveRuns(Layer& layer, float seconds);
  void MoveTo(Run& run, double passes, bool withEvents);
  void DropHiddenRuns(Layer& layer);

  AnimationGraph graph_;
  const CompiledGraph* compiled_;
  std::vector<CompiledGraph::Parameter, LargePageAllocator<CompiledGraph::Parameter>> parameters_;
  std::array<Layer, kAnimationLayers> layers_;
  std::array<Layer, kAnimationLayers> defaults_;
  std::vector<Cue> cues_;
};

}  // namespace kestrow
