#pragma once

#include "minigames/action/car_rush/chaser.h"
#include "minigames/action/car_rush/rush_ui_manager.h"

namespace kestrow::RushLevel2 {

/// The tap-to-play prompt and the steering hint, into the root's settings, and the bar of the fleeing car's
/// way to the finish and the catching panel, wired to the chase zone and the texts' manager.
void BuildHud(Node& root, RushGameManager::Settings& settings, Chaser& chaser, UIManager::Settings& texts);

}  // namespace kestrow::RushLevel2
