#pragma once

#include <map>

#include "engine/scene/scene.h"

namespace kestrow {

/// The scene that the chase offer opens: whichever of `chases` `DataModel::ChaseLevelIndex` names. A chase
/// writes -1 as it closes, so a replay is the same chase as last time; before any it is the one of `first`.
SceneBuilder ChaseOfTheOffer(std::map<int, SceneBuilder> chases, int first);

}  // namespace kestrow
