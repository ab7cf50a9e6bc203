/*
 * Changes one coordinate of a node's position by reading the whole vector, replacing one entry and
 * writing it back in the same space.
 */
#pragma once

#include "engine/scene/node.h"

// Each of these sets one coordinate and keeps the other two.
namespace kestrow::QivUtils {

// Takes the vector by value, so the caller's stays as it was. The axis must be 0, 1 or 2: (1, 2,
// 3) with axis 1 and value 9 gives (1, 9, 3).
inline Vec3 WithAxis(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

inline void SetGlobalPosX(Node& node, float xPos) { node.SetPosition(WithAxis(node.Position(), 0, xPos)); }
inline void SetGlobalPosY(Node& node, float yPos) { node.SetPosition(WithAxis(node.Position(), 1, yPos)); }
inline void SetGlobalPosZ(Node& node, float zPos) { node.SetPosition(WithAxis(node.Position(), 2, zPos)); }

inline void SetLocalPosX(Node& node, float xPos) {
  node.SetLocalPosition(WithAxis(node.LocalPosition(), 0, xPos));
}
inline void SetLocalPosY(Node& node, float yPos) {
  node.SetLocalPosition(WithAxis(node.LocalPosition(), 1, yPos));
}
inline void SetLocalPosZ(Node& node, float zPos) {
  node.SetLocalPosition(WithAxis(node.LocalPosition(), 2, zPos));
}

}  // namespace kestrow::QivUtils
