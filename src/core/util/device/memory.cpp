#include "core/util/device/memory.h"

#include <malloc.h>

#include "engine/base/zeroed_allocator.h"

namespace kestrow {

void ReturnFreeMemory() { malloc_trim(0); }

void HandLargeBlocksBack() {
  // By default the allocator raises this threshold to the size of each large block freed, up to 32 MiB, and
  // then serves such blocks from the heap, where they outlive their use: a picture's drawing buffers, the
  // textures and bitmaps of a level that has ended. In a long run that held some 20 MiB more at the peak.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(zeroed::kLargeBlock));
  // Fixing that threshold fixes the one for trimming the heap's top at its default of 128 KiB too. A frame
  // frees one to four MiB of smaller blocks there, so every frame handed them back and took them again, page
  // fault by page fault, some 35 times: up to a quarter of a chase's frame. Memory no longer needed between
  // levels still goes back by `ReturnFreeMemory`.
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptHeapTop));
}

}  // namespace kestrow
