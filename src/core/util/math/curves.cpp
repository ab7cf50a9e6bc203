/*
 * Samples two kinds of curve at evenly spaced fractions. The Catmull-Rom spline maps a fraction
 * straight to a segment and a place in it. The Bezier curve first builds a table of arc lengths,
 * then looks up the parameter at which each fraction of the whole length is reached.
 */
#include "core/util/math/curves.h"

#include "engine/base/log.h"

namespace kestrow {
namespace {

using Points = std::vector<Vec3>;

/// `pointAt` is given evenly spaced fractions from 0 to 1.
Points Sample(int numSamples, const std::function<Vec3(float)>& pointAt) {
  Points samples;
  // Five samples get the fractions 0, 0.25, 0.5, 0.75 and 1. A count of zero or less gives an
  // empty list.
  for (int i = 0; i < numSamples; ++i) samples.push_back(pointAt(InverseLerp(0, numSamples - 1, i)));
  return samples;
}

// Gives `p[1]` at t = 0 and `p[2]` at t = 1; the outer two points only shape the tangents. It
// reads four points from `p` on.
Vec3 InterpolateCatmullRom(const Vec3* p, float t) {
  return 0.5f * (2.0f * p[1] + (p[2] - p[0]) * t + (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * t * t +
                 (-p[0] + 3.0f * p[1] - 3.0f * p[2] + p[3]) * t * t * t);
}

Vec3 InterpolateCubicBezier(const Points& p, float t) {
  const float s = 1 - t;
  return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

/// Sums a short chord at each sample. That is in proportion to the length so far, which is all that counts.
std::vector<float> MeasureArcLengths(const Points& points, int count) {
  std::vector<float> arcLengths{0};
  for (int i = 1; i < count; ++i) {
    const float t = InverseLerp(0, count - 1, i);
    const float chord =
        Distance(InterpolateCubicBezier(points, t), InterpolateCubicBezier(points, t - 0.01f));
    arcLengths.push_back(arcLengths.back() + chord);
  }
  return arcLengths;
}

/// The interval that holds the target; the last one when rounding has put the target past the end.
int FindArcLengthIndex(const std::vector<float>& arcLengths, float targetArcLength) {
  // The search leaves out the first and last entries, so the result k always has a k + 1 in the
  // table. It needs at least two entries.
  const auto end = std::lower_bound(arcLengths.begin() + 1, arcLengths.end() - 1, targetArcLength);
  return static_cast<int>(end - arcLengths.begin()) - 1;
}

}  // namespace

std::optional<Points> CatmullRom::ComputeCatmullRomSpline(const Points& points, int numSamples) {
  const int count = static_cast<int>(points.size());
  if (count < 4) {
    Log::Warning("Catmull-Rom spline requires at least 4 points");
    return std::nullopt;
  }
  return Sample(numSamples, [&](float fraction) {
    const float place = fraction * (count - 1);
    // The last segment with four points takes all the rest, so t passes 1 there. With five points,
    // fraction 1 gives place 4, segment 1 and t = 3.
    const int segment = std::min(FloorToInt(place), count - 4);
    return InterpolateCatmullRom(&points[segment], place - segment);
  });
}

std::optional<Points> Bezier::ComputeUniformCubicBezierCurve(const Points& points, int numSamples) {
  if (points.size() != 4) {
    Log::Warning("Cubic Bezier curve requires exactly 4 points");
    return std::nullopt;
  }
  // Two entries at the least, so that there is an interval to search.
  const std::vector<float> arcLengths = MeasureArcLengths(points, std::max(numSamples, 2));
  return Sample(numSamples, [&](float fraction) {
    const float target = arcLengths.back() * fraction;
    const int k = FindArcLengthIndex(arcLengths, target);
    // With lengths 0, 2, 6, 8 and target 5, k is 1 and the interval 1 + 3/4 = 1.75, which makes
    // the parameter 1.75 / 3, about 0.58.
    const float interval = k + InverseLerp(arcLengths[k], arcLengths[k + 1], target);
    return InterpolateCubicBezier(points, interval / (arcLengths.size() - 1));
  });
}

}  // namespace kestrow
