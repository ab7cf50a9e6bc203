#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace kestrow {

/// The index into `DataModel::OwnedGameItems`.
enum class GameItemType { Moto, Heli, Tazer, Dog, Pepper, Detector, Spike, Tow, CarPlate };

/// A counted tool or vehicle.
struct GameItem {
  std::string gameItemName;
  int rewardCount = 1;  ///< How many one grant adds.
  int localizationID = 0;
  Sprite itemIcon;
};

/// By GameItemType.
std::vector<GameItem> ReadGameItems();

}  // namespace kestrow
