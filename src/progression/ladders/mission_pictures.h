#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "shell/flow/level_types.h"

namespace kestrow {

/// In screen units.
inline const Vec2 kMissionPictureSize{770, 274};

/// A few scenes from the game that the set opens from that ladder, with their subject in the left half. Each
/// is drawn when first shown.
std::vector<Sprite> MissionPictures(SideGame game, SceneSet set);
Sprite CabinSeatPicture();

}  // namespace kestrow
