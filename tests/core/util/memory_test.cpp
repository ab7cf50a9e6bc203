#include "core/util/device/memory.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

namespace kestrow {
namespace {

// The C library counts only its own heap, which the address checker's allocator leaves empty.
#ifndef __SANITIZE_ADDRESS__
/// What the heap has taken from the system, blocks mapped apart left out.
std::size_t HeapSize() { return mallinfo2().arena; }

TEST(MemoryTest, AFramesWorthOfSmallBlocksFreedAtTheHeapsTopStaysForTheNextAndMoreGoesBack) {
  HandLargeBlocksBack();
  const auto allocateAndFree = [](std::size_t bytes) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t held = 0; held < bytes; held += 64 * 1024) blocks.emplace_back(new char[64 * 1024]);
    const std::size_t grown = HeapSize();
    blocks.clear();
    return grown;
  };
  const std::size_t before = HeapSize();
  const std::size_t grown = allocateAndFree(4 * 1024 * 1024);
  ASSERT_GE(grown, before + 4 * 1024 * 1024);
  EXPECT_EQ(HeapSize(), grown);  // Handed back, the next frame would fault every page in again.

  // Far more than the heap keeps goes back once freed.
  allocateAndFree(kKeptHeapTop + 32 * 1024 * 1024);
  EXPECT_LE(HeapSize(), grown + kKeptHeapTop + 1024 * 1024);
}
#endif

}  // namespace
}  // namespace kestrow
