#pragma once

#include <string>

namespace kestrow {

/// The player's nickname. One who has none is first given the default, in today's language, to keep.
std::string EnsureNickname();

}  // namespace kestrow
