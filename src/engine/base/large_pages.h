#pragma once

#include <cstddef>
#include <new>

namespace kestrow {

/// Small blocks from large pages that hold the scene's objects alone, handed out in the order in which they
/// are asked for, so that a node, its components and its lists lie near one another. An animated crowd
/// reaches thousands of them a frame after the drawing has swept the caches, and each one on a small page
/// of its own costs a walk of the page tables. A block given back is kept for the next of its size; the
/// pages are never returned. Larger blocks, and every block under the address sanitizer, which watches only
/// the ordinary heap, come from the heap. Safe on any thread.
namespace large_pages {

void* Take(std::size_t bytes, std::size_t alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__);
/// `bytes` and `alignment` as they were taken.
void Give(void* memory, std::size_t bytes, std::size_t alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__) noexcept;

/// Asks for every cache line of a block that is soon to be written, so that its trips to memory overlap
/// with other work instead of each being waited for in turn.
inline void Prefetch(const void* first, std::size_t bytes) {
  constexpr std::size_t kCacheLine = 64;
  for (std::size_t at = 0; at < bytes; at += kCacheLine)
    __builtin_prefetch(static_cast<const char*>(first) + at, 1);
}

}  // namespace large_pages

/// For the lists that belong to a scene's objects.
template <class T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <class U>
  LargePageAllocator(const LargePageAllocator<U>&) {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(large_pages::Take(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* memory, std::size_t count) noexcept {
    large_pages::Give(memory, count * sizeof(T), alignof(T));
  }

  friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

}  // namespace kestrow
