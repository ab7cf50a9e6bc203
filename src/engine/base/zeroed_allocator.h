#pragma once

#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace kestrow {

/// Gives memory that is already zero, and leaves an element made with no value as it found it. A large block
/// comes straight from the system, which makes its pages resident only as they are written: a picture of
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
    void* memory = std::calloc(count, sizeof(T));
    if (!memory) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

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
