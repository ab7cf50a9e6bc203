#pragma once

#include "art/ui/progress.h"
#include "minigames/airport/passport/passport_ui_manager.h"

namespace kestrow::Passport {

struct PassportHud {
  PassportUIManager& ui;
  kit::StepMarkers& ticks;  ///< One for each passenger.
  Node& readHint;           ///< What to compare, over the first panel on a first passport check.
  Node& markHint;  ///< To draw on the passport, while it waits for a stroke and says so nowhere else.
};

/// The two panels of the desk, each with its two buttons, and the tutorial's pointers.
PassportHud BuildHud(Node& root);

}  // namespace kestrow::Passport
