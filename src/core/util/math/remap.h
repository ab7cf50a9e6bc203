#pragma once

#include "engine/frame/time.h"
#include "engine/math/scalar.h"

// Carrying a value from one range to another. An empty source range divides by zero.
namespace kestrow {
namespace Helper {

/// Not clamped; a reversed output range inverts.
constexpr float Remap(float currentValue, float limit1, float limit2, float output1, float output2) {
  return (currentValue - limit1) / (limit2 - limit1) * (output2 - output1) + output1;
}

}  // namespace Helper

namespace SenkHelper {
using Helper::Remap;
}

namespace MHelper {

constexpr float TrimValue(float value, float oldMin, float oldMax, float newMin, float newMax) {
  return Helper::Remap(value, oldMin, oldMax, newMin, newMax);
}

constexpr float GetPercentage(float value, float minVal, float maxVal) {
  return Helper::Remap(value, minVal, maxVal, 0, 100);
}

}  // namespace MHelper

namespace QivUtils {

/// Clamping needs `destMin` below `destMax`: on a reversed range it gives only the two ends.
constexpr float Remap(float value, float sourceMin, float sourceMax, float destMin = 0, float destMax = 1,
                      bool clamp = false) {
  const float mapped = Helper::Remap(value, sourceMin, sourceMax, destMin, destMax);
  return clamp ? Clamp(mapped, destMin, destMax) : mapped;
}

/// This frame's step of an approach that halves the gap -`correctionSpeed` times a second.
inline float SelfCorrectingRate(float currentValue, float correctionSpeed = -10, float targetValue = 1) {
  return LerpUnclamped(currentValue, targetValue, 1 - std::exp2(Time::Delta() * correctionSpeed));
}

}  // namespace QivUtils
}  // namespace kestrow
