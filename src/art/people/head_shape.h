#pragma once

#include "engine/math/vector.h"

/// The surface that skull, hair and face all follow: a squarish ball, fuller at the cheeks. Points are
/// measured from the middle of the head, and `lift` raises them off the skin.
namespace kestrow::head {

inline constexpr float kMouthHeight = -0.135f;
inline constexpr float kBrightening = 0.55f;  ///< Of the skin; see Model::Brighten.
inline const Vec2 kEye{0.118f, -0.005f};      ///< The middle of the right one.

/// `around` is degrees from the nose towards the right ear, `up` degrees above the level of the eyes.
Vec3 Point(float around, float up, float lift = 0);
/// Where a point of a drawing held before the face falls on it.
Vec3 FacePoint(Vec2 drawn, float lift = 0);
Vec3 Normal(Vec3 point);

}  // namespace kestrow::head
