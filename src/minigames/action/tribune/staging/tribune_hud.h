#pragma once

#include "minigames/action/tribune/tribune_cleanup_controller.h"

namespace kestrow::tribune {

/// The clock, the count and the first hint, whose labels and colours go into the level's `settings`. None of
/// it takes touches.
void BuildHud(Node& root, TribuneCleanupController& level, TribuneCleanupController::Settings& settings,
              const Jersey& wanted);

/// The club's name and flag, hung in the stand, into the level's `settings`.
void BuildBanner(Node& root, TribuneCleanupController::Settings& settings, Vec3 place, const Jersey& club);

}  // namespace kestrow::tribune
