/*
 * Keeps keys sorted on insertion, so that a lookup can search from the back for the last key not
 * above `percent` and blend towards the next.
 */
#include "core/util/math/float_gradiant.h"

#include "engine/math/scalar.h"

namespace kestrow {

void FloatGradiant::InsertKey(FloatKeyValue newKeyValue) {
  keyValues.push_back(newKeyValue);
  // Equal keys stay in order of insertion, so the newest wins at that key.
  std::ranges::stable_sort(keyValues, FloatKeyValueComparer());
}

float FloatGradiant::GetInterpolatedValue(float percent) const {
  const auto from = std::find_if(keyValues.rbegin(), keyValues.rend(),
                                 [percent](FloatKeyValue each) { return each.key <= percent; });
  if (from == keyValues.rend()) return 0;
  if (from == keyValues.rbegin()) return from->value;
  // The base of a reverse iterator is the element after it, here the first key above `percent`.
  const FloatKeyValue to = *from.base();
  return Lerp(from->value, to.value, InverseLerp(from->key, to.key, percent));
}

}  // namespace kestrow
