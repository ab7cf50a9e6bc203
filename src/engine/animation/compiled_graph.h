#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/math/rotation.h"

namespace kestrow {

/// A keyed value in the form that poses are mixed in: a rotation as a quaternion's x, y, z and w.
inline Vec4 MixedForm(Channel channel, Vec3 keyed) {
  if (channel != Channel::Rotation) return {keyed, 0};
  const Quat turn = FromEuler(keyed);
  return {turn.x, turn.y, turn.z, turn.w};
}

/// A graph with its names turned into indices, so that playing it compares no text. For the animator's use.
struct CompiledGraph {
  /// Something that at least one clip keys.
  struct Property {
    Channel channel;
    std::string target;

    bool operator==(const Property&) const = default;
  };

  struct Parameter {
    std::string name;
    float value = 0;
  };

  struct Motion {
    float blendValue = 0;
    SharedClip clip;
    std::vector<int> properties;  ///< One for each track.
    /// One for each track: its value as the mixer adds it, when all its keys hold the same one.
    std::vector<std::optional<Vec4>> stills;
  };

  struct Condition {
    int parameter;
    When::Test test;
    float operand;
  };

  struct Exit {
    int to;
    std::vector<Condition> conditions;
    float exitTime;
    float fade;
  };

  struct State {
    std::vector<Motion> motions;  ///< At least one, by rising blend value.
    std::optional<int> blendParameter;
    std::optional<int> speedParameter;
    std::vector<Exit> exits;
  };

  /// Without a layer, the lowest that has the state.
  std::optional<int> FindState(std::string_view name, std::optional<int> layer = {}) const;
  std::optional<int> FirstState(int layer) const;

  std::vector<AnimationState> authoredStates;
  std::vector<AnimationTransition> authoredTransitions;
  std::vector<State> states;  ///< Parallel to `authoredStates`.
  std::vector<Property> properties;
  std::vector<Parameter> parameters;  ///< With their starting values.
};

}  // namespace kestrow
