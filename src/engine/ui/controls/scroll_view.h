#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace kestrow {

/// Lets the player drag, fling and wheel `content` about inside its rect; add a RectClip to hide the rest.
/// Code may move the content too. Past an end it springs back, unless this is disabled.
class ScrollView final : public PointerHandler {
 public:
  Handle<RectTransform> content;  ///< A child. Where it is smaller than the view, its pivot aligns it.
  bool horizontal = false;
  bool vertical = true;

  /// From (0, 0) when the content's bottom left shows to (1, 1) when its top right does.
  Vec2 NormalizedPosition() const;
  /// Both stop any movement, and never leave the content past an end.
  void SetNormalizedPosition(Vec2 position);
  void CenterOn(const RectTransform& item);

  void StopMovement() { velocity_ = {}; }
  bool Takes(Gesture) const override { return true; }

 private:
  void OnPress() override { StopMovement(); }
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override { dragging_ = false; }
  void OnWheel() override;
  void OnLateUpdate() override;
  void OnDisable() override { StopMovement(); }

  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 Position() const { return content->GetNode().LocalPosition(); }
  void MoveTo(Vec2 position);
  /// Where the content's origin can rest.
  Rect Range() const;
  Vec2 Clamped(Vec2 position) const;

  Vec2 velocity_;
  Vec2 grip_;  ///< From the pointer to the content's origin.
  bool dragging_ = false;
};

}  // namespace kestrow
