#pragma once

#include "engine/render/model_picture.h"
#include "minigames/airport/xray_baggage/xray_records.h"

namespace kestrow::XrayBaggage {

/// The bag and what it holds, in light on nothing: show it over a dark screen. It is drawn when first shown.
/// Throws for contents that have no model, and for a kind of bag with no room measured inside.
Sprite XrayPicture(const XrayPictureData& picture);

}  // namespace kestrow::XrayBaggage
