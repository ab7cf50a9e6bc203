#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// Builds its model when its node is first shown, for what most runs never look at.
class ModelOnDemand final : public Component {
 public:
  explicit ModelOnDemand(NodeTemplate build) : build_(std::move(build)) {}

 private:
  void OnCreate() override { GetNode().Spawn("Model", build_); }

  NodeTemplate build_;
};

}  // namespace kestrow
