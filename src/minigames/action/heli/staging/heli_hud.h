#pragma once

#include "minigames/action/heli/heli_chase_parts.h"

namespace kestrow::HelicopterLevel {

struct HeliHud {
  Node* tutorial = nullptr;
  Label* tutorialText = nullptr;
  Node* catchBar = nullptr;  ///< The root's `fillBar`.
};

/// The route's progress at the top, the catch bar and its prompt under it, and the hint above the thumb.
HeliHud BuildHud(Node& root, HelicopterCatcher::Settings& catcher, HelicopterUIManager& progress);

}  // namespace kestrow::HelicopterLevel
