#include "engine/base/large_pages.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <utility>

#include <sys/mman.h>

namespace kestrow::large_pages {
namespace {

std::align_val_t HeapAlignment(std::size_t alignment) {
  return std::align_val_t{alignment < __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? __STDCPP_DEFAULT_NEW_ALIGNMENT__
                                                                       : alignment};
}

#if !defined(__SANITIZE_ADDRESS__)

/// One large page: the processor then finds thousands of objects through one entry of its address cache.
constexpr std::size_t kBlockBytes = std::size_t{2} << 20;
/// Sizes are rounded up to this.
constexpr std::size_t kGrain = 16;
/// Larger blocks are rare in the tree and would leave gaps; they come from the heap.
constexpr std::size_t kLargest = 4096;
/// What a node asks for, so that its hot fields share one cache line.
constexpr std::size_t kLine = 64;
constexpr std::size_t kSizes = kLargest / kGrain;

std::size_t SizeIndex(std::size_t bytes) { return (bytes == 0 ? 0 : bytes - 1) / kGrain; }

class Arena {
 public:
  void* Take(std::size_t bytes, bool onLine) {
    const std::lock_guard hold(lock_);
    Vacant*& vacant = vacant_[onLine][SizeIndex(bytes)];
    if (vacant) return std::exchange(vacant, vacant->next);
    const std::size_t size = (SizeIndex(bytes) + 1) * kGrain;
    std::uintptr_t start = next_;
    if (onLine) start = (start + kLine - 1) & ~(kLine - 1);
    if (start + size > end_) start = Grow();
    next_ = start + size;
    return reinterpret_cast<void*>(start);
  }

  void Give(void* memory, std::size_t bytes, bool onLine) {
    const std::lock_guard hold(lock_);
    Vacant*& vacant = vacant_[onLine][SizeIndex(bytes)];
    vacant = new (memory) Vacant{vacant};
  }

 private:
  struct Vacant {
    Vacant* next;
  };

  // Mapped twice as large and trimmed, so that the block starts on a large page. What was left of the last
  // block, less than the largest size, stays unused.
  std::uintptr_t Grow() {
    void* mapped = mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kBlockBytes - 1) & ~(kBlockBytes - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t tail = start + 2 * kBlockBytes - (aligned + kBlockBytes);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + kBlockBytes), tail);
    madvise(reinterpret_cast<void*>(aligned), kBlockBytes, MADV_HUGEPAGE);
    end_ = aligned + kBlockBytes;
    return aligned;
  }

  std::mutex lock_;  ///< Scenes are built on several threads.
  std::array<std::array<Vacant*, kSizes>, 2> vacant_{};
  std::uintptr_t next_ = 0;
  std::uintptr_t end_ = 0;
};

/// Never destroyed: objects in statics may die while the process exits.
Arena& TheArena() {
  static Arena& arena = *new Arena;
  return arena;
}

bool FromPages(std::size_t bytes, std::size_t alignment) { return bytes <= kLargest && alignment <= kLine; }

}  // namespace

void* Take(std::size_t bytes, std::size_t alignment) {
  if (!FromPages(bytes, alignment)) return ::operator new(bytes, HeapAlignment(alignment));
  return TheArena().Take(bytes, alignment > kGrain);
}

void Give(void* memory, std::size_t bytes, std::size_t alignment) noexcept {
  if (!memory) return;
  if (!FromPages(bytes, alignment)) return ::operator delete(memory, bytes, HeapAlignment(alignment));
  TheArena().Give(memory, bytes, alignment > kGrain);
}

#else

}  // namespace

void* Take(std::size_t bytes, std::size_t alignment) {
  return ::operator new(bytes, HeapAlignment(alignment));
}

void Give(void* memory, std::size_t bytes, std::size_t alignment) noexcept {
  if (memory) ::operator delete(memory, bytes, HeapAlignment(alignment));
}

#endif

}  // namespace kestrow::large_pages
