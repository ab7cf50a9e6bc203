#pragma once

#include <vector>

namespace kestrow {

struct FloatKeyValue {
  float key = 0;  ///< The place on the curve.
  float value = 0;
};

struct FloatKeyValueComparer {
  /// -1, 0 or 1 by key; 0 when either is not a number.
  static int Compare(FloatKeyValue x, FloatKeyValue y) { return (x.key > y.key) - (x.key < y.key); }
  bool operator()(FloatKeyValue x, FloatKeyValue y) const { return Compare(x, y) < 0; }
};

/// A gradient of floats: straight lines between keys.
struct FloatGradiant {
  std::vector<FloatKeyValue> keyValues;  ///< By ascending key.

  void InsertKey(FloatKeyValue newKeyValue);
  /// 0 below the first key, and the last key's value from that key on.
  float GetInterpolatedValue(float percent) const;
};

}  // namespace kestrow
