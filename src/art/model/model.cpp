/*
 * Turns a tree of Models into one mesh. Build starts Emit at the root, and Emit walks down with
 * the placement, fineness, slot and bone that each level hands to the next. At each node
 * OwnSurface generates, welds, paints and warps the shape in its own space, and Emit then appends
 * it once for each copy. The copy methods only gather transforms, so no geometry exists before
 * Build.
 */
#include "art/model/model.h"

#include <map>
#include <span>
#include <utility>

namespace kestrow {
namespace {

Mat4 Scaling(Vec3 factors) { return Compose({}, {}, factors); }

float LargestScale(const Mat4& transform) {
  return std::max({Length(Vec3(transform[0])), Length(Vec3(transform[1])), Length(Vec3(transform[2]))});
}

void ApplyWarp(Vertex& vertex, const std::function<Vec3(Vec3)>& warp) {
  constexpr float kStep = 0.002f;
  Mat4 slope(1);
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 step;
    step[axis] = kStep;
    // Each column is how far the warped point moves for a small move along one axis, so together
    // they are the warp's local slope. It must be measured before the position is overwritten
    // below.
    slope[axis] = Vec4((warp(vertex.position + step) - warp(vertex.position - step)) / (2 * kStep), 0);
  }
  vertex.normal = Normalized(NormalMatrix(slope) * vertex.normal);
  vertex.position = warp(vertex.position);
}

/// Poles and sharp edges leave many vertices that are the same or unused, and each would be lit every frame.
Mesh Welded(const Mesh& loose) {
  Mesh mesh;
  std::map<std::array<int, 6>, std::uint32_t> known;
  // Maps old indices to new ones and stays empty for a vertex that no triangle uses, which is how
  // those are dropped.
  std::vector<std::optional<std::uint32_t>> moved(loose.vertices.size());
  const auto indexOf = [&](std::uint32_t old) {
    if (moved[old]) return *moved[old];
    const Vertex& vertex = loose.vertices[old];
    // Vertices merge when they agree to about 0.0001 in place and 0.05 in each part of the normal.
    // The two sides of a sharp edge share a place but not a normal, so they stay apart and the
    // edge stays crisp.
    const glm::ivec3 p(glm::round(vertex.position * 1e4f)), n(glm::round(vertex.normal * 20.0f));
    const auto [entry, isNew] = known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z}, mesh.vertices.size());
    if (isNew) mesh.vertices.push_back(vertex);
    return moved[old].emplace(entry->second);
  };
  for (const Triangle& t : loose.triangles)
    mesh.triangles.push_back({indexOf(t.a), indexOf(t.b), indexOf(t.c)});
  return mesh;
}

}  // namespace

struct Model::Inherited {
  Copy place;
  surfaces::Fineness fineness;
  int slot = 0;
  const Binding* binding = nullptr;

  BoneWeights WeightsAt(Vec3 point) const {
    if (!binding) return {};
    // A weighing function wins over fixed bones, and its point is in the space of the whole model.
    if (binding->weigh) return binding->weigh(point);
    const std::uint8_t bone = place.twin ? binding->twin : binding->bone;
    return {.bones = {bone, bone}};
  }
};

Model& Model::Multiply(int count, const std::function<Mat4(int)>& transformOf, bool twins) {
  // Takes the old copies out first, so that each is multiplied once: Repeat(3) then Repeat(4)
  // leaves 12. The new transform goes on the left, which applies it in the parent's space. A count
  // of 0 leaves no copies, and the shape vanishes with all its children.
  const std::vector<Copy> originals = std::exchange(copies_, {});
  for (int i = 0; i < count; ++i) {
    for (const Copy& copy : originals)
      copies_.push_back({transformOf(i) * copy.transform, copy.twin != (twins && i > 0)});
  }
  return *this;
}

Model& Model::Mirror() {
  return Multiply(
      2,
      [](int i) {
        return Scaling({i ? -1 : 1, 1, 1});
      },
      true);
}

Model& Model::MirrorZ() {
  // Unlike Mirror, this leaves `twin` as it was, so the front and back copies follow the same
  // bone.
  return Multiply(2, [](int i) { return Scaling({1, 1, i ? -1 : 1}); });
}

Model& Model::Repeat(int count, Vec3 step) {
  return Multiply(count, [&](int i) { return Compose(step * static_cast<float>(i), {}, Vec3(1)); });
}

Model& Model::Around(int count, Vec3 axis) {
  return Multiply(count, [&](int i) { return Compose({}, AngleAxis(360.0f * i / count, axis), Vec3(1)); });
}

Mesh Model::Build() const {
  Mesh mesh;
  Emit(mesh, {});
  for (Vec3 joint : joints_) mesh.bindPoses.push_back(Compose(joint, {}, Vec3(1)));
  return mesh;
}

void Model::Emit(Mesh& out, Inherited inherited) const {
  const Copy parent = inherited.place;
  const Mat4 local = Compose(position_, rotation_, scale_);
  // Detail and share multiply down the tree, while a child's own number of sides replaces its
  // parent's.
  inherited.fineness = {inherited.fineness.detail * detail_, sides_.value_or(inherited.fineness.sides),
                        inherited.fineness.share * share_};
  inherited.slot = slot_.value_or(inherited.slot);
  if (binding_) inherited.binding = &*binding_;
  inherited.place.transform = parent.transform * local;
  // Made once and shared by all copies of this shape, whereas children are emitted, and so
  // generated, again for each copy.
  const Mesh surface = OwnSurface(inherited);
  for (const Copy& copy : copies_) {
    inherited.place = {parent.transform * copy.transform * local, parent.twin != copy.twin};
    const size_t first = out.vertices.size();
    out.Append(surface, inherited.place.transform);
    for (Vertex& vertex : std::span(out.vertices).subspan(first))
      vertex.skin = inherited.WeightsAt(vertex.position);
    for (const Model& child : children_) child.Emit(out, inherited);
  }
}

Mesh Model::OwnSurface(const Inherited& inherited) const {
  if (!generate_) return {};
  surfaces::Fineness fineness = inherited.fineness;
  // The root makes cuts grow more slowly than size: a shape scaled by 4 gets twice the detail.
  fineness.detail *= std::sqrt(LargestScale(inherited.place.transform));
  Mesh mesh = Welded(generate_(form_, fineness));
  for (Vertex& vertex : mesh.vertices) {
    // Paint comes before the warp, so it sees the place in the unbent shape. Brightening comes
    // last, since the warp would turn the normals again.
    vertex.color = paint_ ? paint_(vertex.position) : color_;
    if (warp_) ApplyWarp(vertex, warp_);
    vertex.normal = Normalized(vertex.normal + kUp * brighten_);
  }
  for (Triangle& triangle : mesh.triangles) triangle.slot = inherited.slot;
  return mesh;
}

}  // namespace kestrow
