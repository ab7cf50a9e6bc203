#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/math/vector.h"

namespace kestrow {

/// A stream of random numbers that depends on its seed alone, on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) : state_(seed) {}

  /// In [0, 1).
  float Value();
  /// Leaves out `top`; an empty range gives `bottom`.
  int Range(int bottom, int top);
  float Range(float bottom, float top) { return LerpUnclamped(bottom, top, Value()); }
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  /// Throws when there is nothing to pick from.
  template <class List>
  decltype(auto) Pick(List&& list) {
    if (std::empty(list)) throw std::out_of_range("a random pick from an empty list");
    return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

/// The stream that game rules draw from, seeded by the engine: `Random().Range(0, 3)`. Decoration keeps a
/// RandomSource of its own, so that adding a particle never changes what happens in a seeded run.
RandomSource& Random();

}  // namespace kestrow
