#pragma once

#include <algorithm>

namespace kestrow {

/// The variant that a level's saved counter stands at: the list is gone round and round. Throws for an empty
/// list.
template <class List>
const auto& VariantAt(const List& variants, int counter) {
  const int count = std::max<int>(variants.size(), 1);
  return variants.at((counter % count + count) % count);
}

}  // namespace kestrow
