#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

#include "engine/scene/node.h"

namespace kestrow {

// The address sanitizer watches only what the ordinary heap hands out, so under it nodes come from there.
#if defined(__SANITIZE_ADDRESS__)
void* Node::operator new(std::size_t bytes) {
  return ::operator new (bytes, std::align_val_t{alignof(Node)});
}
void Node::operator delete(void* memory) { ::operator delete (memory, std::align_val_t{alignof(Node)}); }
#else
namespace {

/// A large page's worth: the processor then finds thousands of nodes through one entry of its address cache.
constexpr std::size_t kBlockBytes = std::size_t{2} << 20;

/// Every node of the process, side by side in large pages. An animated crowd reaches thousands of nodes a
/// frame after the drawing has swept the caches, and a node on a small page of its own costs a walk of the
/// page tables each time. Blocks are kept for the next nodes, never given back.
class NodeArena {
 public:
  void* Take() {
    const std::lock_guard hold(lock_);
    if (!vacant_.empty()) {
      void* memory = vacant_.back();
      vacant_.pop_back();
      return memory;
    }
    if (next_ == end_) Grow();
    return std::exchange(next_, next_ + kSlotBytes);
  }

  void Give(void* memory) {
    const std::lock_guard hold(lock_);
    vacant_.push_back(memory);
  }

 private:
  static constexpr std::size_t kSlotBytes = sizeof(Node);
  static_assert(kSlotBytes % alignof(Node) == 0);

  // Mapped twice as large and trimmed, so that the block starts on a large page.
  void Grow() {
    void* mapped = mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kBlockBytes - 1) & ~(kBlockBytes - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t tail = start + 2 * kBlockBytes - (aligned + kBlockBytes);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + kBlockBytes), tail);
    madvise(reinterpret_cast<void*>(aligned), kBlockBytes, MADV_HUGEPAGE);
    next_ = reinterpret_cast<std::byte*>(aligned);
    end_ = next_ + kBlockBytes / kSlotBytes * kSlotBytes;
  }

  std::mutex lock_;  ///< Scenes are built on several threads.
  std::vector<void*> vacant_;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
};

/// Never destroyed: nodes in statics may die while the process exits.
NodeArena& Arena() {
  static NodeArena& arena = *new NodeArena;
  return arena;
}

}  // namespace

void* Node::operator new(std::size_t) { return Arena().Take(); }
void Node::operator delete(void* memory) { Arena().Give(memory); }
#endif

}  // namespace kestrow
