#pragma once

#include <vector>

namespace kestrow {

/// The variant that a level's saved counter stands at: the list is gone round and round. Throws for an empty
/// list.
template <class T>
const T& VariantAt(const std::vector<T>& variants, int counter) {
  const int count = std::max<int>(variants.size(), 1);
  return variants.at((counter % count + count) % count);
}

}  // namespace kestrow
