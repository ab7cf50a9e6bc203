/*
 * Draws every kind of random value from one 64-bit state, so the number and order of draws decide
 * all later results.
 */
#include "engine/math/random.h"

namespace kestrow {

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the result never rounds up to 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomSource::Range(int bottom, int top) {
  if (top <= bottom) return bottom;
  // Widened first, as top - bottom can overflow an int.
  const std::uint64_t width = std::int64_t{top} - bottom;
  return static_cast<int>(bottom + static_cast<std::int64_t>(Next() % width));
}

Vec2 RandomSource::InsideUnitCircle() {
  for (;;) {
    // Braces fix the order of the draws, x before y; points outside the circle are drawn again.
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (Length(point) <= 1) return point;
  }
}

Vec3 RandomSource::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (Length(point) <= 1) return point;
  }
}

RandomSource& Random() {
  static RandomSource source;
  return source;
}

}  // namespace kestrow
