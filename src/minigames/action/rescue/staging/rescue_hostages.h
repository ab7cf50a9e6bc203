#pragma once

#include <vector>

#include "minigames/action/rescue/rescue_records.h"

namespace kestrow {
class Node;
}  // namespace kestrow

namespace kestrow::Rescue {

class RescueLevelManager;

/// Two people held behind the gunmen of the level's last point, hands up, where the player sees them from
/// there; they cheer as the level is won, and stand held again as it starts again. Shots pass them by.
void AddHostages(Node& env, const LevelData& level, const std::vector<PathPointRecord>& path,
                 RescueLevelManager& root);

}  // namespace kestrow::Rescue
