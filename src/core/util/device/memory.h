#pragma once

namespace kestrow {

/// Gives the system the heap's free pages, which the allocator would otherwise keep scattered among the live
/// ones. It takes some milliseconds, so call it while nothing moves on screen.
void ReturnFreeMemory();

/// Has every block of a quarter of a MiB or more come from the system and go straight back to it when freed.
/// Call it first thing, before the game allocates.
void HandLargeBlocksBack();

}  // namespace kestrow
