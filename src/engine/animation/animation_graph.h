#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace kestrow {

class Animator;
struct CompiledGraph;

/// Layer 1 plays over layer 0, and takes from it only what its own clip keys.
inline constexpr int kAnimationLayers = 2;

/// Mixes the two clips on either side of a float parameter, in step with each other. The clip with the
/// greater share gives the events.
struct ClipBlend {
  struct Point {
    float value = 0;
    SharedClip clip;
  };

  std::string parameter;
  std::vector<Point> points;
};

struct AnimationState {
  std::string name;
  SharedClip clip;  ///< With neither this nor a blend, the state shows what lies beneath it.
  ClipBlend blend;
  float speed = 1;
  std::string speedParameter;  ///< A float that multiplies the speed; it starts at 1.
  int layer = 0;
  /// Runs once the state has been left and has faded out. Hiding the animator does not count as leaving.
  std::function<void(Animator&)> onExit;
};

/// A test of one of the animator's parameters, which need no declaring and start at 0 or false.
struct When {
  enum class Test { Triggered, Equal, Unequal, Above, Below };

  /// Taking the transition uses the trigger up.
  static When Trigger(std::string name) { return {std::move(name), Test::Triggered}; }
  static When True(std::string name) { return {std::move(name), Test::Unequal}; }
  static When False(std::string name) { return {std::move(name), Test::Equal}; }
  static When Equal(std::string name, int to) {
    return {std::move(name), Test::Equal, static_cast<float>(to)};
  }
  static When Above(std::string name, float limit) { return {std::move(name), Test::Above, limit}; }
  static When Below(std::string name, float limit) { return {std::move(name), Test::Below, limit}; }

  std::string parameter;
  Test test = Test::Triggered;
  float operand = 0;
};

/// A change of state that the animator makes by itself. Of several that are due, the first written is taken.
struct AnimationTransition {
  /// Empty for any state of the layer; only a trigger leads from there into the state that already plays.
  std::string from;
  std::string to;
  std::vector<When> when;  ///< All must hold.
  /// Passes of `from` that must have played. With no conditions either, the transition waits for one pass.
  std::optional<float> exitTime;
  float fade = 0.1f;  ///< Seconds.
};

/// The states that an animator can play and the ways between them. The first state of each layer is its
/// default. A graph never changes and is cheap to copy, so build it once for all who play it:
///
///     AnimationGraph({{.name = "Idle", .clip = idle}, {.name = "Hit", .clip = flinch}},
///                    {{.to = "Hit", .when = {When::Trigger("Hit")}}, {.from = "Hit", .to = "Idle"}})
class AnimationGraph {
 public:
  AnimationGraph() : AnimationGraph(std::vector<AnimationState>()) {}
  /// Throws std::invalid_argument for a layer or a transition's state that does not exist.
  explicit AnimationGraph(std::vector<AnimationState> states,
                          std::vector<AnimationTransition> transitions = {});

  /// This graph and more. A state replaces the one of its name and layer.
  AnimationGraph With(std::vector<AnimationState> states,
                      std::vector<AnimationTransition> transitions = {}) const;

  const std::vector<AnimationState>& States() const;
  const CompiledGraph& Compiled() const { return *compiled_; }

 private:
  std::shared_ptr<const CompiledGraph> compiled_;
};

}  // namespace kestrow
