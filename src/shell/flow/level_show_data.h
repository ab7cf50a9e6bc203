#pragma once

#include "engine/render/texture.h"
#include "shell/flow/level_types.h"

namespace kestrow {

/// One entry of the roadmap.
struct LevelShowData {
  using LevelShowItem = kestrow::LevelShowItem;

  LevelShowItem showItem = LevelShowItem::Level_StreetPeople;
  int showLevelIndex = 0;
  Sprite sprite;
  int localizationID = 0;
};

}  // namespace kestrow
