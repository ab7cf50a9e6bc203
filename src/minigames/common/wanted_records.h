#pragma once

#include <optional>

#include "shell/needs/wanted_posters.h"

namespace kestrow {

class Record;

/// A wanted person in a level's records, by its name in `WantedPersonEnum` (`"wanted": "Xray_Tunsel"`); none
/// when the field is absent. A name that is no wanted person fails the record, rather than naming a poster
/// that the board does not have.
std::optional<WantedPersonEnum> ReadWanted(const Record& name);

}  // namespace kestrow
