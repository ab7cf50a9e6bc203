#pragma once

#include <functional>
#include <string_view>

#include "engine/data/record.h"
#include "platform/files/data_folder.h"

namespace kestrow {

// What a local service remembers between runs. None of it is worth stopping the game for, so a file that is
// damaged or cannot be written only logs a warning.

/// `read` is not called when there is no such file.
void ReadStateFile(const DataFolder& files, std::string_view name,
                   const std::function<void(const Record&)>& read);
void WriteStateFile(const DataFolder& files, std::string_view name, std::string_view json);

}  // namespace kestrow
