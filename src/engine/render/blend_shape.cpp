/*
 * Mixes a rest mesh with its targets on the CPU and hands the result to the node's MeshRenderer.
 * SetWeight stores the raw weight, derives the clamped shares from all weights, and rebuilds only
 * when those shares differ from the ones last drawn.
 */
#include "engine/render/blend_shape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

BlendShape::BlendShape(SharedMesh rest, std::vector<SharedMesh> targets)
    : rest_(std::move(rest)),
      targets_(std::move(targets)),
      weights_(targets_.size()),
      drawn_(targets_.size()) {
  for (const SharedMesh& target : targets_) {
    if (target->vertices.size() != rest_->vertices.size())
      throw std::invalid_argument("the meshes of a blend shape differ in their number of vertices");
  }
}

void BlendShape::OnAttach() { GetNode().GetOrAdd<MeshRenderer>().mesh = rest_; }

void BlendShape::SetWeight(int index, float weight) {
  weights_.at(index) = weight;
  // Going from 120 to 150 changes the stored weight, but both draw as 1, so no mesh is made.
  if (std::vector<float> drawn = Drawn(); drawn != drawn_) {
    drawn_ = std::move(drawn);
    Rebuild();
  }
}

std::vector<float> BlendShape::Drawn() const {
  std::vector<float> drawn;
  drawn.reserve(weights_.size());
  for (const float weight : weights_) drawn.push_back(Clamp(weight, 0.0f, kFull) / kFull);
  return drawn;
}

void BlendShape::Rebuild() {
  if (std::ranges::all_of(drawn_, [](float share) { return share == 0; })) {
    GetNode().Require<MeshRenderer>().mesh = rest_;
    return;
  }
  Mesh mesh = *rest_;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = mesh.vertices[i];
    Vec3 position = vertex.position, normal = vertex.normal;
    for (size_t t = 0; t < targets_.size(); ++t) {
      const Vertex& target = targets_[t]->vertices[i];
      // Moves are measured from the untouched rest vertex, so the order of targets carries no
      // meaning: from 0, targets at 2 and 4 with shares 0.5 and 0.25 give 1 + 1 = 2.
      position += (target.position - vertex.position) * drawn_[t];
      normal += (target.normal - vertex.normal) * drawn_[t];
    }
    vertex.position = position;
    // Opposed normals can cancel out, and normalizing a length near zero would give garbage, so
    // the rest normal stays.
    vertex.normal = Length(normal) > 1e-6f ? Normalized(normal) : vertex.normal;
  }
  GetNode().Require<MeshRenderer>().mesh = Share(std::move(mesh));
}

}  // namespace kestrow
