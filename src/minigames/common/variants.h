#pragma once

#include <algorithm>
#include <optional>

namespace kestrow {

/// Where a saved counter stands among `count` variants.
///
/// Without `loopFrom` the list is gone round and round, and a negative counter goes round backwards from the
/// last. A ladder of missions has a `loopFrom`: the first time up it walks every variant, after the last it
/// goes round again from `loopFrom` (held within the list), and a negative counter stands on the first.
/// 0 for no variants.
inline int VariantIndex(int count, int counter, std::optional<int> loopFrom = std::nullopt) {
  if (count <= 0) return 0;
  if (!loopFrom) return (counter % count + count) % count;
  if (counter < count) return std::max(counter, 0);
  const int start = std::clamp(*loopFrom, 0, count - 1);
  return start + (counter - start) % (count - start);
}

/// The variant that a level's saved counter stands at (see `VariantIndex`). Throws for an empty list.
template <class List>
const auto& VariantAt(const List& variants, int counter, std::optional<int> loopFrom = std::nullopt) {
  return variants.at(VariantIndex(static_cast<int>(variants.size()), counter, loopFrom));
}

}  // namespace kestrow
