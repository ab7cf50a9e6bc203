#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/state_player.h"
#include "engine/scene/node.h"

namespace kestrow {

/// Turns what a StatePlayer plays into the pose of a tree of nodes. It writes only what the playing clips
/// key, and puts that back to rest once when they stop keying it; all else is left to other code.
class PoseMixer {
 public:
  /// How strongly each layer shows, in [0, 1].
  std::array<float, kAnimationLayers> layerWeights{1, 1};

  void BindValue(std::string property, std::function<void(float)> write, float rest);
  /// Has the nodes looked up again before the next pose. Those already known keep their rest pose.
  void Rebind() { bound_ = false; }
  /// Showing or hiding a node runs its hooks, so those writes come last.
  void Apply(const StatePlayer& player, Node& root);
  /// Ask ahead for what Apply writes: the list of targets, and once that has come, their nodes.
  void PrefetchTargets() const;
  void PrefetchNodes() const;

 private:
  struct Target {
    Channel channel = Channel::Position;
    bool keyed = false;    ///< By the pose being mixed.
    bool written = false;  ///< By the pose before.
    int value = -1;        ///< Index into `values_`.
    Handle<Node> node;
    Vec4 rest;
    Vec4 sum;
    float weight = 0;
    float covered = 0;  ///< The part of `weight` that upper layers have taken.
  };

  struct Value {
    std::string property;
    std::function<void(float)> write;
    float rest;
  };

  void Bind(const CompiledGraph& graph, Node& root);
  Target Find(const CompiledGraph::Property& property, Node& root) const;
  void Add(const StatePlayer::Share& share, float layerWeight);
  void Write(const Target& target);
  void WriteDeferred();

  // Beside the animator and its nodes, in large pages: a crowd's animators are read one after another.
  template <class T>
  using List = std::vector<T, LargePageAllocator<T>>;

  List<Target> targets_;  ///< One for each of the graph's properties, then leftovers of an earlier graph.
  std::vector<Value> values_;
  StatePlayer::Shares shares_;
  std::vector<Target> deferred_;
  bool bound_ = false;
};

}  // namespace kestrow
