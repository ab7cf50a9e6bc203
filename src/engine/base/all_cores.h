#pragma once

#include <cstddef>
#include <functional>

namespace kestrow {

/// Calls `each(i)` for every `i` below `count`, on up to eight threads at once, this one among them, and
/// returns when all are done. What one call throws is thrown again here. The calls must share nothing that
/// they change: no scene, no log, no random numbers.
void OnAllCores(std::size_t count, const std::function<void(std::size_t)>& each);

}  // namespace kestrow
