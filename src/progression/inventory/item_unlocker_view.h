#pragma once

#include "progression/inventory/item_unlocker.h"

namespace kestrow {

/// Both popups start hidden.
ItemUnlocker& BuildItemUnlocker(Scene& scene);

}  // namespace kestrow
