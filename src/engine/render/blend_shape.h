#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Gives its node's MeshRenderer a mesh that lies between a rest mesh and its targets, which differ from it
/// only in where their vertices are and how they face: a seat that splits open, a hull that widens. Each
/// target has a weight, from 0, at rest, to 100, its whole shape, and the weights add up: a vertex moves by
/// the sum of each target's move times its weight over 100.
///
/// A weight outside 0..100 is kept as given, and read back so, but drawn at the nearer end: rules may count
/// past either end without the mesh turning inside out. Each change of what is drawn makes a new mesh, so it
/// suits small meshes, or those that seldom change.
class BlendShape final : public Component {
 public:
  static constexpr float kFull = 100;

  /// Throws std::invalid_argument unless every target has as many vertices as `rest`.
  BlendShape(SharedMesh rest, std::vector<SharedMesh> targets);
  BlendShape(SharedMesh rest, SharedMesh full) : BlendShape(std::move(rest), std::vector{std::move(full)}) {}

  /// Of the target at `index`, from 0; throws std::out_of_range for a target that it lacks.
  void SetWeight(int index, float weight);
  float Weight(int index) const { return weights_.at(index); }
  /// Of the first target.
  void SetWeight(float weight) { SetWeight(0, weight); }
  float Weight() const { return Weight(0); }
  int TargetCount() const { return static_cast<int>(targets_.size()); }

 private:
  void OnAttach() override;
  /// The weights as drawn.
  std::vector<float> Drawn() const;
  void Rebuild();

  SharedMesh rest_;
  std::vector<SharedMesh> targets_;
  std::vector<float> weights_;
  std::vector<float> drawn_;
};

}  // namespace kestrow
