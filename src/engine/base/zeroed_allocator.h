#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

namespace kestrow {

namespace zeroed {

/// From this size up a block is mapped for itself, as the game has the heap do for its own large blocks.
/// Below it a block shares pages with others, and a mapping of its own would waste most of its last page.
inline constexpr std::size_t kLargeBlock = 256 * 1024;

/// `bytes` of memory that is all zero. A large block is mapped from the system for itself, whose pages become
/// resident only as they are written, whatever the heap has kept before: a block that the heap hands out
/// again is zeroed by writing to it, which makes every page of it resident.
void* Take(std::size_t bytes);
/// `bytes` as they were taken.
void Give(void* memory, std::size_t bytes) noexcept;

}  // namespace zeroed

/// Gives memory that is already zero, and leaves an element made with no value as it found it: a picture of
/// which only some rows are ever drawn on, as an atlas's page that fills from the top, costs only those rows.
/// For types whose value with no arguments is all zero bytes.
template <typename T>
struct ZeroedAllocator {
  static_assert(std::is_trivially_copyable_v<T>);
  using value_type = T;

  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(zeroed::Take(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t count) noexcept { zeroed::Give(memory, count * sizeof(T)); }

  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
  }

  template <typename U>
  bool operator==(const ZeroedAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace kestrow
