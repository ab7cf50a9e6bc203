/*
 * Takes raw blocks from the allocator, fills each with a mark and later reads the marks back, so
 * that two blocks sharing a byte show up as a wrong mark. A block travels with its size and
 * alignment, because Give is handed the same two numbers as Take. The check runs on one thread
 * with blocks being recycled, then in 16 tasks at once. The last test goes through make_unique
 * instead, with objects derived from Object.
 */
#include "engine/base/large_pages.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/all_cores.h"
#include "engine/base/object.h"

namespace kestrow {
namespace {

struct Block {
  std::byte* memory;
  std::size_t bytes;
  std::size_t alignment;
  unsigned char mark;
};

Block Fill(std::size_t bytes, std::size_t alignment, unsigned char mark) {
  auto* memory = static_cast<std::byte*>(large_pages::Take(bytes, alignment));
  std::memset(memory, mark, bytes);
  return {memory, bytes, alignment, mark};
}

bool Intact(const Block& block) {
  for (std::size_t i = 0; i < block.bytes; ++i) {
    if (block.memory[i] != std::byte{block.mark}) return false;
  }
  return true;
}

// Several megabytes of every size and alignment, with half of them given back and taken again in other sizes:
// each block must stay aligned and keep what was written into it.
TEST(LargePages, BlocksOfEverySizeStayAlignedAndApartThroughReuse) {
  std::vector<Block> blocks;
  for (int round = 0; round < 4; ++round) {
    for (std::size_t bytes : {1, 8, 16, 24, 48, 64, 100, 320, 1000, 1025, 4096, 5000}) {
      for (std::size_t alignment : {8, 16, 64}) {
        // The mark is the block's index cut to a byte, so blocks taken one after another differ
        // and an overlap between them shows.
        for (int copy = 0; copy < 60; ++copy)
          blocks.push_back(Fill(bytes + round, alignment, static_cast<unsigned char>(blocks.size())));
      }
    }
    // Even rounds replace the even entries and odd rounds the odd ones, so recycled blocks lie
    // among blocks still in use.
    for (std::size_t i = round % 2; i < blocks.size(); i += 2) {
      ASSERT_TRUE(Intact(blocks[i])) << blocks[i].bytes << " bytes";
      large_pages::Give(blocks[i].memory, blocks[i].bytes, blocks[i].alignment);
      // The flipped mark (5 becomes 250) tells the new contents from the old.
      blocks[i] = Fill(blocks[i].bytes + 7, blocks[i].alignment, blocks[i].mark ^ 0xff);
    }
  }
  for (const Block& block : blocks) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.memory) % block.alignment, 0u);
    ASSERT_TRUE(Intact(block)) << block.bytes << " bytes";
    large_pages::Give(block.memory, block.bytes, block.alignment);
  }
}

TEST(LargePages, ServeManyThreadsAtOnce) {
  std::vector<std::vector<Block>> perThread(16);
  OnAllCores(perThread.size(), [&](std::size_t thread) {
    for (int i = 0; i < 2000; ++i) {
      // Each task writes to its own vector, so no lock is needed, and marks with its own index, so
      // a block handed to two tasks at once fails the check.
      perThread[thread].push_back(Fill(16 + i % 200, 16, static_cast<unsigned char>(thread)));
      if (i % 3 == 0) {
        // A copy, since the slot is overwritten below. At i = 0 this is the block just pushed.
        const Block given = perThread[thread][i / 2];
        large_pages::Give(given.memory, given.bytes, given.alignment);
        perThread[thread][i / 2] = Fill(given.bytes, 16, given.mark);
      }
    }
  });
  for (const auto& blocks : perThread) {
    for (const Block& block : blocks) {
      ASSERT_TRUE(Intact(block));
      large_pages::Give(block.memory, block.bytes, block.alignment);
    }
  }
}

// 72 bytes of data do not fit in 64, so the alignment rounds the size up to at least 128.
struct alignas(64) Aligned : Object {
  std::array<std::byte, 72> data{};
};
struct Wide : Object {
  std::array<std::byte, 6000> data{};
};

TEST(LargePages, AnObjectOfAnySizeOrAlignmentGetsWhatItNeeds) {
  std::vector<std::unique_ptr<Object>> objects;
  for (int i = 0; i < 50; ++i) {
    auto aligned = std::make_unique<Aligned>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned.get()) % 64, 0u);
    aligned->data.fill(std::byte{1});
    objects.push_back(std::move(aligned));
    auto wide = std::make_unique<Wide>();
    wide->data.fill(std::byte{2});
    objects.push_back(std::move(wide));
  }
  // The two types alternate, which makes the casts valid. The last byte is where a block cut too
  // short would run into its neighbour.
  for (std::size_t i = 0; i < objects.size(); i += 2) {
    EXPECT_EQ(static_cast<Aligned&>(*objects[i]).data.back(), std::byte{1});
    EXPECT_EQ(static_cast<Wide&>(*objects[i + 1]).data.back(), std::byte{2});
  }
}

}  // namespace
}  // namespace kestrow
