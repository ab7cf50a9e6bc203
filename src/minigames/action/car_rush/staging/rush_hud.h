#pragma once

#include "minigames/action/car_rush/chaser.h"
#include "minigames/action/car_rush/rush_ui_manager.h"

namespace kestrow::RushLevel2 {

/// The tap-to-play prompt and the steering hint, into the root's settings, the catching panel into the chase
/// zone's, and the bar of the fleeing car's way to the finish into the texts'.
void BuildHud(Node& root, RushGameManager::Settings& settings, Chaser::Settings& chasing,
              UIManager::Settings& texts);

}  // namespace kestrow::RushLevel2
