#pragma once

#include "engine/math/vector.h"

namespace kestrow {

/// Where an element hangs in its parent's rect, from (0, 0) at the bottom left to (1, 1) at the top right.
/// On an axis where the two differ, it stretches with the parent.
struct Anchors {
  Vec2 min{0.5f, 0.5f};
  Vec2 max = min;
};

namespace anchor {
inline const Anchors kTopLeft{{0, 1}}, kTop{{0.5f, 1}}, kTopRight{{1, 1}};
inline const Anchors kLeft{{0, 0.5f}}, kCenter{}, kRight{{1, 0.5f}};
inline const Anchors kBottomLeft{{0, 0}}, kBottom{{0.5f, 0}}, kBottomRight{{1, 0}};
inline const Anchors kTopEdge{{0, 1}, {1, 1}}, kAcross{{0, 0.5f}, {1, 0.5f}}, kBottomEdge{{0, 0}, {1, 0}};
inline const Anchors kLeftEdge{{0, 0}, {0, 1}}, kUpright{{0.5f, 0}, {0.5f, 1}}, kRightEdge{{1, 0}, {1, 1}};
inline const Anchors kAll{{0, 0}, {1, 1}};
}  // namespace anchor

/// Made to be written by hand: `{.anchors = anchor::kTop, .at = {0, -120}, .size = {600, 140}}`.
struct Placement {
  Anchors anchors;
  Vec2 at;    ///< Of the pivot, from the anchors.
  Vec2 size;  ///< On a stretched axis, what is added to the anchors' span.
  Vec2 pivot{0.5f, 0.5f};
};

struct Margins {
  float left = 0, bottom = 0, right = 0, top = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Sum() const { return Low() + High(); }
};

constexpr Margins AllRound(float margin) { return {margin, margin, margin, margin}; }

inline Rect Shrunk(Rect rect, const Margins& by) { return {rect.min + by.Low(), rect.max - by.High()}; }
inline Rect Shrunk(Rect rect, float by) { return Shrunk(rect, AllRound(by)); }
inline Rect RectAround(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

/// Covers the parent, less the margins.
inline Placement Stretched(const Margins& margins) {
  return {.anchors = anchor::kAll, .at = (margins.Low() - margins.High()) / 2.0f, .size = -margins.Sum()};
}
inline Placement Stretched(float margin = 0) { return Stretched(AllRound(margin)); }

}  // namespace kestrow
