#pragma once

#include <vector>

#include "engine/math/rotation.h"

namespace kestrow {

/// What a distance before the start or beyond the end means.
enum class EndOfPath { Stop, Loop };

/// A smooth curve through its anchors, measured along its length. Unevenly spaced anchors make no kinks or
/// curls. With one anchor it is a point; with none, the origin.
class Spline {
 public:
  Spline() : Spline(std::vector<Vec3>()) {}
  /// A closed spline runs on from its last anchor to its first.
  explicit Spline(std::vector<Vec3> anchors, bool closed = false);

  const std::vector<Vec3>& Anchors() const { return anchors_; }
  /// Throws for an anchor that does not exist.
  void MoveAnchor(int index, Vec3 position);

  float Length() const { return distances_.back(); }
  Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Stop) const;
  /// Of length 1; +z where the spline has no length.
  Vec3 DirectionAt(float distance, EndOfPath end = EndOfPath::Stop) const;
  /// The distance along the spline at which it comes nearest to `point`.
  float ClosestDistance(Vec3 point) const;

 private:
  /// The cubic from one anchor to the next, for t in [0, 1].
  struct Segment {
    Vec3 constant, linear, square, cube;

    Vec3 Point(float t) const { return constant + t * (linear + t * (square + t * cube)); }
    Vec3 Velocity(float t) const { return linear + t * (2.0f * square + 3 * t * cube); }
  };
  struct Place {
    const Segment& segment;
    float t;
  };

  static Segment Through(Vec3 before, Vec3 from, Vec3 to, Vec3 after);
  void Build();
  Place PlaceAt(float distance, EndOfPath end) const;
  Vec3 Sample(int index) const;
  Place PlaceOfSample(float index) const;

  std::vector<Vec3> anchors_;
  bool closed_;
  std::vector<Segment> segments_;  ///< Never empty.
  std::vector<float> distances_;   ///< From the start to each of the evenly numbered samples.
};

}  // namespace kestrow
