#pragma once

#include "minigames/action/heli/heli_chase_parts.h"

namespace kestrow::HelicopterLevel {

struct HeliHud {
  Node* tutorial = nullptr;
  Label* tutorialText = nullptr;
  Node* catchBar = nullptr;  ///< The root's `fillBar`.
};

/// The route's progress at the top, the catch bar and its prompt under it, and the hint above the thumb.
/// Starts the progress bar's settings with the bar, for the scene to complete with the car and the roadblock.
HeliHud BuildHud(Node& root, HelicopterCatcher::Settings& catcher, HelicopterUIManager::Settings& progress);

}  // namespace kestrow::HelicopterLevel
