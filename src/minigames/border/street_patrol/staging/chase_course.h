#pragma once

#include "engine/scene/node.h"

namespace kestrow::CopPatrol {

class RandomizedRunRoadManager;

/// The obstacles of a chase that starts from `runnerZ`.
RandomizedRunRoadManager& BuildChaseCourse(Node& patrol, float runnerZ);

}  // namespace kestrow::CopPatrol
