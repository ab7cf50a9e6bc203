#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace kestrow {

/// An axis-aligned box. It starts empty and grows to hold what is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }

  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The upright box around this one once it has been moved.
  Bounds Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
  }
};

}  // namespace kestrow
