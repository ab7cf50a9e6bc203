#pragma once

namespace kestrow {

/// Gives the system the heap's free pages, which the allocator would otherwise keep scattered among the live
/// ones. It takes some milliseconds, so call it while nothing moves on screen.
void ReturnFreeMemory();

}  // namespace kestrow
