#include "core/util/device/memory.h"

#include <malloc.h>

namespace kestrow {

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace kestrow
