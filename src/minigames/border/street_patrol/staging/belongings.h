#pragma once

#include <string>

#include "engine/scene/node.h"

namespace kestrow::CopPatrol {

/// What a search turns up: about a quarter of a unit across, centred, and facing +z. Throws for an unknown
/// name.
Node& AddBelonging(Node& parent, const std::string& name);

}  // namespace kestrow::CopPatrol
