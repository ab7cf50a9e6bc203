#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/placement.h"

namespace kestrow {

/// Gives a node a rect that follows its parent's. The node's origin is the pivot, and its rotation and
/// scale apply as on any node. The anchored position is only another view of the node's local position.
class RectTransform final : public Component {
 public:
  explicit RectTransform(const Placement& placement = {.size = {100, 100}}) : initial_(placement) {}

  Placement GetPlacement() const { return {anchors_, AnchoredPosition(), sizeDelta_, pivot_}; }
  void Place(const Placement& placement);

  // Each of these setters leaves the placement's other three fields as they are.
  Vec2 AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) - AnchorPoint(); }
  void SetAnchoredPosition(Vec2 position);
  Anchors GetAnchors() const { return anchors_; }
  void SetAnchors(const Anchors& anchors) { Place({anchors, AnchoredPosition(), sizeDelta_, pivot_}); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { Place({anchors_, AnchoredPosition(), sizeDelta_, pivot}); }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);

  /// The true size, stretched or not, before any scale.
  Vec2 Size() const { return AnchorSpan() + sizeDelta_; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  /// The bottom left corner from the lower anchor, and the top right one from the upper anchor.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the node's own space.
  Rect LocalRect() const { return {-pivot_ * Size(), (1.0f - pivot_) * Size()}; }
  /// The upright rect round this one, in the space of another node.
  Rect RectIn(const Node& space) const;
  /// Moves the rect's middle to a point of the parent's space.
  void CenterOn(Vec2 point);

  /// Anticlockwise from the bottom left. On an overlay canvas, world space is the virtual screen.
  std::array<Vec3, 4> WorldCorners() const;
  /// The upright rect round it on the virtual screen, on either kind of canvas; empty off any canvas.
  Rect ScreenRect() const;
  /// The point of the node's own space that shows at a point of the screen, if its plane can be seen there.
  std::optional<Vec2> FromScreen(Vec2 point) const;

 private:
  void OnAttach() override;
  void OnReparent(Keep keep) override;

  Vec2 AnchorSpan() const { return parentRect_.Size() * (anchors_.max - anchors_.min); }
  Vec2 AnchorPoint() const;
  Rect FindParentRect() const;
  void Follow(Rect parentRect);
  void LeadChildren();

  Placement initial_;
  Anchors anchors_;
  Vec2 sizeDelta_;
  Vec2 pivot_;
  Rect parentRect_;
};

/// The rect of a UI node, or of the node that a component is on. Throws when it has none.
inline RectTransform& RectOf(const Node& node) { return node.Require<RectTransform>(); }
inline RectTransform& RectOf(const Component& component) { return RectOf(component.GetNode()); }

/// A placed, sized child with nothing on it yet.
Node& AddRect(Node& parent, std::string name, const Placement& placement = Stretched());

/// A placed, sized child with one component: `AddElement<Image>(panel, "Icon", {.size = {96, 96}}, coin)`.
template <class T, class... Args>
T& AddElement(Node& parent, std::string name, const Placement& placement, Args&&... args) {
  return AddRect(parent, std::move(name), placement).Add<T>(std::forward<Args>(args)...);
}

}  // namespace kestrow
