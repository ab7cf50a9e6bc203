#pragma once

#include "art/items/items.h"

namespace kestrow::XrayKabin {

/// The item as the cabin's ray sees it: its model glowing through, edges brightest, so that its inside
/// reads too (the keys of a calculator, the cylinder of a pistol). Square, the item filling it.
Sprite TabletPicture(const items::Item& item);

}  // namespace kestrow::XrayKabin
