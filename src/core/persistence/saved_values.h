#pragma once

#include <string>
#include <string_view>

#include "engine/data/record.h"

/// Saved values by their key and as JSON, for tools that drive the game. Dates are ISO 8601 texts.
namespace kestrow::saved_values {

/// Writes with the type that the key's field has, or throws RecordError. Before the field's schema is built
/// this is a preset, which the game then loads as it would a value of an earlier run. A key of no schema is
/// stored as the number, bool or text that is given, with a warning if it is new.
void Set(std::string_view key, const Record& value);

/// What the store holds (the field's default when it holds nothing), even from inside a write, as a
/// flush watcher is. Throws std::invalid_argument for a key that is neither declared nor stored, and for a
/// password.
std::string Get(std::string_view key);

}  // namespace kestrow::saved_values
