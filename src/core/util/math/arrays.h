#pragma once

#include <vector>

#include "engine/math/random.h"

// The shuffles work in place and draw from the game's seeded stream, so a recorded run repeats.
namespace kestrow {
namespace QivUtils {

template <class List>
List& Shuffle(List& array) {
  Random().Shuffle(array);
  return array;
}

template <class List, class T>
std::vector<int> FindAllIndexof(const List& values, const T& val) {
  std::vector<int> found;
  for (int index = 0; const auto& value : values) {
    if (value == val) found.push_back(index);
    ++index;
  }
  return found;
}

/// A copy without that element; an index outside the array leaves it whole.
template <class T>
std::vector<T> RemoveAtArray(std::vector<T> myArr, int index) {
  if (index >= 0 && index < std::ssize(myArr)) myArr.erase(myArr.begin() + index);
  return myArr;
}

}  // namespace QivUtils

namespace Helper {

void ShuffleArray(auto& array) { Random().Shuffle(array); }
void ShuffleList(auto& list) { Random().Shuffle(list); }

}  // namespace Helper

namespace MHelper {
using Helper::ShuffleArray;
using Helper::ShuffleList;
}  // namespace MHelper
}  // namespace kestrow
