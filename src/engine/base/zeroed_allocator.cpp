/*
 * Hands out zeroed memory from mmap or calloc, choosing by size alone, so Give needs the byte
 * count that Take got to pick the matching release.
 */
#include "engine/base/zeroed_allocator.h"

#include <cstdlib>

#include <sys/mman.h>

namespace kestrow::zeroed {
namespace {

// The address sanitizer watches only the heap's blocks.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMapsLargeBlocks = false;
#else
constexpr bool kMapsLargeBlocks = true;
#endif

bool IsMapped(std::size_t bytes) { return kMapsLargeBlocks && bytes >= kLargeBlock; }

}  // namespace

void* Take(std::size_t bytes) {
  void* memory = nullptr;
  if (IsMapped(bytes)) {
    memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) memory = nullptr;
  } else {
    memory = std::calloc(bytes, 1);
  }
  // For zero bytes calloc may return null, which is no failure; Give accepts that null.
  if (!memory && bytes > 0) throw std::bad_alloc();
  return memory;
}

void Give(void* memory, std::size_t bytes) noexcept {
  if (!memory) return;
  if (IsMapped(bytes)) {
    munmap(memory, bytes);
  } else {
    std::free(memory);
  }
}

}  // namespace kestrow::zeroed
