#pragma once

#include <algorithm>
#include <optional>

namespace kestrow {

/// How a ladder of missions goes on past its last variant, from its `loopFrom`. With 12 variants and a
/// `loopFrom` of 5:
///
///     mission   0 .. 11 | 12 .. 18 | 19 .. 23 | 24 .. 30 | 31 ..
///     Round     0 .. 11 |  5 .. 11 |  5 ..  9 | 10, 11, 5 ..
///     Remainder 0 .. 11 |  5 .. 11 | 11 ...   |  5 .. 11 | 11 ...
enum class LadderLoop {
  /// Round and round the variants from `loopFrom` to the last.
  Round,
  /// `loopFrom` plus the mission's remainder by the whole count, held to the last: the bomb defuse's boards.
  /// It differs from `Round` because the remainder is taken of every variant rather than of the loop's, so
  /// that each time round the last variant is played again for `loopFrom` missions, and the loop keeps the
  /// period of the whole list.
  Remainder,
};

/// Where a saved counter stands among `count` variants.
///
/// Without `loopFrom` the list is gone round and round, and a negative counter goes round backwards from the
/// last. A ladder of missions has a `loopFrom`: the first time up it walks every variant, after the last it
/// goes on from `loopFrom` (held within the list) by `loop`, and a negative counter stands on the first.
/// 0 for no variants.
inline int VariantIndex(int count, int counter, std::optional<int> loopFrom = std::nullopt,
                        LadderLoop loop = LadderLoop::Round) {
  if (count <= 0) return 0;
  if (!loopFrom) return (counter % count + count) % count;
  if (counter < count) return std::max(counter, 0);
  const int start = std::clamp(*loopFrom, 0, count - 1);
  if (loop == LadderLoop::Remainder) return std::min(start + counter % count, count - 1);
  return start + (counter - start) % (count - start);
}

/// The variant that a level's saved counter stands at (see `VariantIndex`). Throws for an empty list.
template <class List>
const auto& VariantAt(const List& variants, int counter, std::optional<int> loopFrom = std::nullopt,
                      LadderLoop loop = LadderLoop::Round) {
  return variants.at(VariantIndex(static_cast<int>(variants.size()), counter, loopFrom, loop));
}

}  // namespace kestrow
