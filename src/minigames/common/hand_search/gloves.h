#pragma once

#include <array>

#include "engine/scene/node.h"

namespace kestrow::HandSearch {

/// Two blue nitrile gloves under `hands`, a little apart, with the animator that hovers them and pats while
/// the bool "SetSearch" holds. Returns the left and the right.
std::array<Handle<Node>, 2> AddGloves(Node& hands);

}  // namespace kestrow::HandSearch
