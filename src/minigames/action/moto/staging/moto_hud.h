#pragma once

#include "minigames/action/moto/moto_chase_parts.h"

namespace kestrow::MotoLevel {

struct HudParts {
  Node* waitPlay = nullptr;
  Node* tutorial = nullptr;
};

/// The route's progress at the top, the catch bar under it, and the prompts above the thumb.
HudParts BuildHud(Node& root, MotoChaser::Settings& chaser, MotoFinishUI::Settings& progress);

}  // namespace kestrow::MotoLevel
