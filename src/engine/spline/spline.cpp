/*
 * Turns anchors into cubic segments and measures them with a table of evenly numbered samples,
 * `distances_`. A query by distance searches that table for a fractional sample number, which
 * PlaceOfSample turns into a segment and its t. Both the segments and the table derive from the
 * anchors, so a change of anchors must be followed by Build.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <limits>

namespace kestrow {
namespace {

constexpr int kSamplesPerSegment = 48;

/// The velocity through `at` of a centripetal Catmull-Rom curve.
Vec3 VelocityThrough(Vec3 before, Vec3 at, Vec3 after) {
  // Centripetal spacing takes the square root of the distance: points 4 apart are 2 apart in the
  // curve's parameter. The lower bound keeps the divisions finite where points coincide.
  const float in = std::max(std::sqrt(Distance(before, at)), 1e-4f);
  const float out = std::max(std::sqrt(Distance(at, after)), 1e-4f);
  return (at - before) / in - (after - before) / (in + out) + (after - at) / out;
}

}  // namespace

Spline::Spline(std::vector<Vec3> anchors, bool closed) : anchors_(std::move(anchors)), closed_(closed) {
  Build();
}

void Spline::MoveAnchor(int index, Vec3 position) {
  anchors_.at(index) = position;
  Build();
}

// Fits the cubic that starts at `from` and ends at `to` with the given velocities. These are per
// unit of the curve's parameter, so `span` rescales them to t in [0, 1].
Spline::Segment Spline::Through(Vec3 before, Vec3 from, Vec3 to, Vec3 after) {
  const float span = std::sqrt(Distance(from, to));
  const Vec3 leaving = VelocityThrough(before, from, to) * span;
  const Vec3 arriving = VelocityThrough(from, to, after) * span;
  return {from, leaving, 3.0f * (to - from) - 2.0f * leaving - arriving,
          2.0f * (from - to) + leaving + arriving};
}

void Spline::Build() {
  std::vector<Vec3> points = anchors_;
  // Neighbouring duplicates would give segments of no length. `anchors_` keeps them, so the
  // indices of MoveAnchor still hold.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  // Two equal points still make a segment, of length 0. The copy is needed because assign must not
  // read from an element it overwrites.
  if (points.size() < 2) points.assign(2, points.empty() ? Vec3() : Vec3(points[0]));
  const int count = std::ssize(points);
  // An open spline is continued straight on at both ends.
  const auto point = [&](int i) {
    // With 4 points, -1 gives the last one and 5 gives the second.
    if (closed_) return points[(i + count) % count];
    if (i < 0) return 2.0f * points[0] - points[1];
    return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
  };
  segments_.clear();
  for (int i = 0; i < (closed_ ? count : count - 1); ++i) {
    segments_.push_back(Through(point(i - 1), point(i), point(i + 1), point(i + 2)));
  }
  // Sample reads `segments_`, so they must be complete by now. Three segments give 144 chords and
  // 145 entries.
  distances_ = {0};
  for (int i = 0; i < std::ssize(segments_) * kSamplesPerSegment; ++i) {
    distances_.push_back(distances_.back() + Distance(Sample(i), Sample(i + 1)));
  }
}

Spline::Place Spline::PlaceOfSample(float index) const {
  const float along = index / kSamplesPerSegment;
  // Sample 60 lies in segment 1 at t = 0.25. The very last sample would fall one segment too far;
  // clamping puts it at t = 1 of the last segment.
  const int segment = std::clamp<int>(TruncateToInt(along), 0, std::ssize(segments_) - 1);
  return {segments_[segment], along - segment};
}

Vec3 Spline::Sample(int index) const {
  const Place place = PlaceOfSample(index);
  return place.segment.Point(place.t);
}

Spline::Place Spline::PlaceAt(float distance, EndOfPath end) const {
  if (end == EndOfPath::Loop && Length() > 0) distance = Repeat(distance, Length());
  // The narrowed range guarantees an entry on both sides. If entries 10 and 11 hold 2 and 5,
  // distance 3 gives sample 10 1/3.
  const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  return PlaceOfSample(next - 1 - distances_.begin() + InverseLerp(next[-1], *next, distance));
}

Vec3 Spline::PointAt(float distance, EndOfPath end) const {
  const Place place = PlaceAt(distance, end);
  return place.segment.Point(place.t);
}

Vec3 Spline::DirectionAt(float distance, EndOfPath end) const {
  const Place place = PlaceAt(distance, end);
  const Vec3 direction = Normalized(place.segment.Velocity(place.t));
  return direction == Vec3() ? kForward : direction;
}

// Checks the chords between samples rather than the curve itself, so the answer is as fine as the
// sampling. Of equally near places, the first wins.
float Spline::ClosestDistance(Vec3 point) const {
  float closest = 0;
  float leastGap = std::numeric_limits<float>::max();
  for (int i = 0; i + 1 < std::ssize(distances_); ++i) {
    const Vec3 from = Sample(i);
    const Vec3 chord = Sample(i + 1) - from;
    const float fraction = InverseLerp(0, Dot(chord, chord), Dot(point - from, chord));
    const float gap = Distance(point, from + chord * fraction);
    if (gap >= leastGap) continue;
    leastGap = gap;
    closest = Lerp(distances_[i], distances_[i + 1], fraction);
  }
  return closest;
}

}  // namespace kestrow
