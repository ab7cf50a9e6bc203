#pragma once

#include "art/ui/progress.h"
#include "minigames/airport/passport/passport_ui_manager.h"

namespace kestrow::Passport {

struct PassportHud {
  PassportUIManager& ui;
  PassportUISettings uiSettings;  ///< Its panels and buttons; the scene adds the rest and gives them.
  kit::StepMarkers& ticks;        ///< One for each passenger.
  Node& readHint;                 ///< What to compare, over the first panel on a first passport check.
  Node& markHint;  ///< To draw on the passport, while it waits for a stroke and says so nowhere else.
};

/// The two panels of the desk, each with its two buttons, and the tutorial's pointers. The screen waits for
/// the settings that it returns, which the scene completes.
PassportHud BuildHud(Node& root);

}  // namespace kestrow::Passport
