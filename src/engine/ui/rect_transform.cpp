/*
 * Works out a node's local position and rect from its anchors, pivot, size delta and anchored
 * position, and keeps them in step with the parent's rect. Each transform holds a copy of its
 * parent's rect. When its own rect may have changed, it hands the new one to its direct children
 * through Follow, which goes further down only where that copy differs. The current anchored
 * position is derived from the node's local position and the copied rect, so the order in which
 * those two change matters.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace kestrow {
namespace {

template <class Mapping>
Rect BoundsOf(const std::array<Vec3, 4>& corners, Mapping map) {
  const Vec2 first = map(corners[0]);
  // Starts from a real corner, since starting from an empty rect would pull the origin into the
  // bounds.
  Rect bounds{first, first};
  for (const Vec3 corner : corners) {
    const Vec2 point = map(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

}  // namespace

void RectTransform::Place(const Placement& placement) {
  anchors_ = placement.anchors;
  sizeDelta_ = placement.size;
  pivot_ = placement.pivot;
  // Reads the anchors and the pivot through AnchorPoint, so it has to come after they are set.
  SetAnchoredPosition(placement.at);
  LeadChildren();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetNode().SetLocalPosition({AnchorPoint() + position, GetNode().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  // The anchor point does not depend on the size delta, so the node stays where it is and only the
  // children need telling.
  if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) LeadChildren();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // With a pivot of 0.5, offsets of 10 and -30 along one axis give a size delta of -40 and an
  // anchored position of 10 - 40 * 0.5 = -10.
  Place({anchors_, min + (max - min) * pivot_, max - min, pivot_});
}

Rect RectTransform::RectIn(const Node& space) const {
  return BoundsOf(WorldCorners(), [&](Vec3 corner) { return Vec2(space.ToLocal(corner)); });
}

void RectTransform::CenterOn(Vec2 point) {
  const Vec3 position(point - LocalRect().Center(), GetNode().LocalPosition().z);
  if (position != GetNode().LocalPosition()) GetNode().SetLocalPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = LocalRect();
  const Node& node = GetNode();
  return {node.ToWorld({min, 0}), node.ToWorld({max.x, min.y, 0}), node.ToWorld({max, 0}),
          node.ToWorld({min.x, max.y, 0})};
}

Rect RectTransform::ScreenRect() const {
  const Canvas* canvas = GetNode().FindUpwards<Canvas>();
  if (!canvas) return {};
  return BoundsOf(WorldCorners(), [&](Vec3 corner) { return canvas->ToScreen(corner); });
}

std::optional<Vec2> RectTransform::FromScreen(Vec2 point) const {
  const Canvas* canvas = GetNode().FindUpwards<Canvas>();
  const std::optional<Ray> ray = canvas ? canvas->RayAt(point) : std::nullopt;
  if (!ray) return std::nullopt;
  const Mat4& world = GetNode().WorldMatrix();
  // The node's x and y axes in world space span its plane, so their cross product is the plane's
  // normal. It needs no unit length, as its scale cancels out in the division below.
  const Vec3 normal = Cross(world[0], world[1]);
  const float facing = Dot(normal, ray->direction);
  if (facing == 0) return std::nullopt;  // Edge on, or scaled to nothing.
  const float distance = Dot(normal, Vec3(world[3]) - ray->origin) / facing;
  if (distance < 0 && !canvas->IsOverlay()) return std::nullopt;
  return GetNode().ToLocal(ray->At(distance));
}

void RectTransform::OnAttach() {
  parentRect_ = FindParentRect();
  Place(initial_);
}

// For a rect, the local pose that is worth keeping is the anchored position.
void RectTransform::OnReparent(Keep keep) {
  // Follow may move the node to keep its anchored position. To keep the world pose, the position
  // read here is put back afterwards, and the anchored position changes instead.
  const Vec3 position = GetNode().LocalPosition();
  Follow(FindParentRect());
  if (keep == Keep::WorldPose) GetNode().SetLocalPosition(position);
}

Vec2 RectTransform::AnchorPoint() const {
  // For a parent rect from -100 to 100, anchors 0 and 1 and a pivot of 0.25, this is -100 + 200 *
  // 0.25 = -50.
  return parentRect_.min + parentRect_.Size() * glm::mix(anchors_.min, anchors_.max, pivot_);
}

Rect RectTransform::FindParentRect() const {
  const Node* parent = GetNode().Parent();
  const RectTransform* rect = parent ? parent->Get<RectTransform>() : nullptr;
  return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::Follow(Rect parentRect) {
  if (parentRect == parentRect_) return;
  // Must be read while the old parent rect is still in place; after the next line it would be
  // measured from the new anchor point, and the node would not move.
  const Vec2 anchored = AnchoredPosition();
  parentRect_ = parentRect;
  SetAnchoredPosition(anchored);
  LeadChildren();
}

void RectTransform::LeadChildren() {
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    if (RectTransform* child = GetNode().Child(i).Get<RectTransform>()) child->Follow(LocalRect());
  }
}

Node& AddRect(Node& parent, std::string name, const Placement& placement) {
  return parent.AddChild(std::move(name)).Add<RectTransform>(placement).GetNode();
}

}  // namespace kestrow
