#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// The academy's hall on passing-out day, seen along +z. The line-up stands at z = 0, on a floor at y = 0.
void AddParadeHall(Node& stage);

}  // namespace kestrow
