#pragma once

#include "art/items/items.h"
#include "engine/render/bitmap.h"

namespace kestrow::XrayKabin {

/// The item as the cabin's ray sees it: its model's shape glowing amber under a thick bright rim, its light
/// and shade still showing its form, so that it reads at a glance on the tablet. Square, the item filling it.
Sprite TabletPicture(const items::Item& item);

/// A model drawn lit and white becomes the scan's glow: a filled shape whose shading still shows its form,
/// under a bright rim round its outline and its holes (a ring's, a pistol's trigger guard), inside a thin
/// dark edge that parts it from whatever it lies over.
void AsScanned(Bitmap& picture);

}  // namespace kestrow::XrayKabin
