#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Gives its node's MeshRenderer a mesh between two that differ only in where their vertices are. Each new
/// weight makes a new mesh, so it suits small ones, or those that seldom change.
class BlendShape final : public Component {
 public:
  /// Throws std::invalid_argument unless the two have as many vertices.
  BlendShape(SharedMesh rest, SharedMesh full);

  /// From 0, at rest, to 100.
  void SetWeight(float weight);
  float Weight() const { return weight_; }

 private:
  void OnAttach() override;

  SharedMesh rest_, full_;
  float weight_ = 0;
};

}  // namespace kestrow
