#pragma once

#include <algorithm>
#include <cmath>

namespace kestrow {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike std::clamp this is defined for a reversed range, where `low` is tested first.
constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

constexpr float LerpUnclamped(float from, float to, float fraction) { return from + (to - from) * fraction; }
constexpr float Lerp(float from, float to, float fraction) {
  return LerpUnclamped(from, to, Clamp01(fraction));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Like InverseLerp, but leaving and arriving gently.
constexpr float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

/// Wraps into [0, length), negative values too.
inline float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

/// The shortest turn between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float from, float to, float fraction) {
  return from + DeltaAngle(from, to) * Clamp01(fraction);
}

inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

/// Rounds half to even.
inline float Round(float value) { return std::nearbyint(value); }

/// These saturate instead of overflowing, and give 0 for a value that is not a number.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

}  // namespace kestrow
