#pragma once

#include "engine/scene/node.h"

namespace kestrow {

enum class SceneKind {
  Game,
  /// An ad or a system prompt. While one is open it takes all input and every other scene is suspended.
  Overlay,
  /// Holds the nodes that outlive their scene.
  Lasting,
};

/// Builds and wires a whole scene. None of its hooks runs until this returns.
using SceneBuilder = std::function<void(Scene&)>;

/// An ordered set of root nodes that load and unload together. All scenes share one world.
class Scene final : public Object {
 public:
  Scene(std::string name, SceneKind kind);

  const std::string& Name() const { return top_->name; }
  SceneKind Kind() const { return kind_; }

  Node& AddRoot(std::string name, const Pose& pose = {}) { return top_->AddChild(std::move(name), pose); }
  Node& Spawn(std::string name, const NodeTemplate& build) { return top_->Spawn(std::move(name), build); }
  std::vector<Node*> Roots() const { return top_->Children(); }

  /// The unseen node above the roots, for searching and walking the whole scene.
  Node& Top() const { return *top_; }

  std::string Describe() const override { return "scene " + Name(); }

 private:
  friend class Node;
  friend class Scenes;

  SceneKind kind_;
  std::unique_ptr<Node> top_;
};

}  // namespace kestrow
