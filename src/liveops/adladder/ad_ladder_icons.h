#pragma once

#include "engine/render/texture.h"
#include "liveops/adladder/ad_ladder_config.h"

namespace kestrow {

/// Item ids are matched in any case, and an unknown one is a wrapped present.
Sprite AdLadderSprite(const AdLadderComponent& component);
/// For a step that pays several things.
Sprite AdLadderChestSprite(int componentCount);

}  // namespace kestrow
