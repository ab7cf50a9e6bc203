#pragma once

#include "art/items/items.h"

namespace kestrow::XrayKabin {

/// The item as the cabin's ray sees it: its model's shape glowing amber under a thick bright rim, its light
/// and shade still showing its form, so that it reads at a glance on the tablet. Square, the item filling it.
Sprite TabletPicture(const items::Item& item);

}  // namespace kestrow::XrayKabin
