#pragma once

#include <string>

namespace kestrow {

/// Registers every scene of the game and starts it: as usual when `scene` is empty, and otherwise straight
/// into that entry of the catalogue. Throws FatalError, listing the entries, when there is none of that name.
void OpenFirstScene(const std::string& scene);

}  // namespace kestrow
