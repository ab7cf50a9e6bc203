#pragma once

#include <numeric>
#include <vector>

namespace kestrow {

/// A run of consecutive ids, for lines of which one is picked at random.
inline std::vector<int> TextIds(int first, int count) {
  std::vector<int> ids(count);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

}  // namespace kestrow
