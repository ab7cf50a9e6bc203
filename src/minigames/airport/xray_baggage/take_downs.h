#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "minigames/common/take_downs.h"

namespace kestrow::XrayBaggage {

/// How the line stages each of its moves, in the order of its rotation. A move's clip in
/// assets/clips/take_downs.json is written for an officer who starts at this very spot, and a passenger at
/// the end of the line.
struct TakeDown {
  std::string_view state;  ///< On both animators.
  Vec3 position;
  float yaw = 0;
  std::optional<Vec3> cameraRotation;
  bool cameraInWorld = false;  ///< Otherwise its rotation is local.
  float seconds = 0;
};

inline const std::array<TakeDown, 4> kTakeDowns{{
    {"Brutal", {10.33f, 0.1f, -10.77f}, 208, std::nullopt, false, 4},
    {"Hell", {8.1f, 0.15f, -12.3f}, 180, Vec3(12.5f, 27.5f, 0), false, 6},
    {"Shackle", {10.013f, 0.117f, -11.68f}, 250, Vec3(12.5f, 20, 0), false, 4.5f},
    {"Uppercut", {9.092f, 0.15f, -12.971f}, 95, Vec3(12.5f, 45, 0), true, 2.7f},
}};

/// Throws for a move that the line does not stage.
const TakeDown& TakeDownOf(TakeDownMove move);

/// The officer of the line for every move, where it stands for either decision.
std::map<TakeDownMove, TakeDownStance> LineStances();

}  // namespace kestrow::XrayBaggage
