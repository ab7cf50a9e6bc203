#pragma once

#include <string>

namespace kestrow {

/// A random id in the form 8-4-4-4-12, lower case. It does not draw on the game's seeded generator.
std::string NewGuid();

}  // namespace kestrow
