#pragma once

#include "minigames/action/tribune/tribune_cleanup_controller.h"

namespace kestrow::tribune {

/// The clock, the count and the first hint. None of it takes touches.
void BuildHud(Node& root, TribuneCleanupController& level, const Jersey& wanted);

/// The club's name and flag, hung in the stand.
void BuildBanner(Node& root, TribuneCleanupController& level, Vec3 place, const Jersey& club);

}  // namespace kestrow::tribune
