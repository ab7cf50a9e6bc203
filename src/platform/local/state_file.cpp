/*
 * Reads and writes small JSON files for the local services, turning failures into log warnings so
 * that callers need no error handling.
 */
#include "platform/local/state_file.h"

#include <system_error>

#include "engine/base/log.h"

namespace kestrow {

void ReadStateFile(const DataFolder& files, std::string_view name,
                   const std::function<void(const Record&)>& read) {
  try {
    // `read` runs inside the try as well, so a runtime_error from a missing or mistyped field ends
    // here too.
    if (const auto json = files.Read(name)) read(Record::Parse(*json, std::string(name)));
  } catch (const std::runtime_error& error) {
    Log::Warning("{}", error.what());
  }
}

void WriteStateFile(const DataFolder& files, std::string_view name, std::string_view json) {
  try {
    files.Replace(name, json);
  } catch (const std::system_error& error) {
    Log::Warning("{}", error.what());
  }
}

}  // namespace kestrow
