#include "engine/render/blend_shape.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

BlendShape::BlendShape(SharedMesh rest, SharedMesh full) : rest_(std::move(rest)), full_(std::move(full)) {
  if (rest_->vertices.size() != full_->vertices.size())
    throw std::invalid_argument("the two meshes of a blend shape differ in their number of vertices");
}

void BlendShape::OnAttach() { GetNode().GetOrAdd<MeshRenderer>().mesh = rest_; }

void BlendShape::SetWeight(float weight) {
  if (std::exchange(weight_, weight) == weight) return;
  Mesh mesh = *rest_;
  for (auto target = full_->vertices.begin(); Vertex & vertex : mesh.vertices) {
    vertex.position = Lerp(vertex.position, target->position, weight / 100);
    vertex.normal = Normalized(Lerp(vertex.normal, target->normal, weight / 100));
    ++target;
  }
  GetNode().Require<MeshRenderer>().mesh = Share(std::move(mesh));
}

}  // namespace kestrow
