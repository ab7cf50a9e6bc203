#pragma once

#include <cstddef>

namespace kestrow {

/// Gives the system the heap's free pages, which the allocator would otherwise keep scattered among the live
/// ones. It takes some milliseconds, so call it while nothing moves on screen.
void ReturnFreeMemory();

/// How much free space the heap keeps at its top before handing it back to the system.
inline constexpr std::size_t kKeptHeapTop = 16 * 1024 * 1024;

/// Has every block of a quarter of a MiB or more come from the system and go straight back to it when freed,
/// and has the heap keep up to `kKeptHeapTop` free at its top for the next frame. Call it first thing, before
/// the game allocates.
void HandLargeBlocksBack();

}  // namespace kestrow
