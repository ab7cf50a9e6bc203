#pragma once

#include "shell/creation/character_selection.h"

namespace kestrow {

inline constexpr float kRecruitWalkSeconds = 1;

/// Stands an officer in the line and adds them to the selection's `characters`, so call it in that order.
void AddRecruit(Node& stage, CharacterSelection& selection, int gender, int skin);

}  // namespace kestrow
