/*
 * Finds schemas and fields by key, and builds a schema at its first touch. Build checks the stored
 * values of every schema before it loads its own fields, so a damaged save is reported before this
 * schema stores a default. A run number marks a schema as built, so a new run builds it again.
 */
#include "core/persistence/schema.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/persistence/data_manipulation.h"
#include "core/persistence/saved_field.h"
#include "engine/base/fatal_error.h"
#include "platform/platform.h"

namespace kestrow {

namespace {

// A key with nothing stored passes, and both ends are allowed: with 35 avatars, AvatarIndex may
// hold 0 to 34.
void VerifyRange(const SavedRange& range) {
  const std::optional<int> stored = DataManipulation::Read<int>(range.key);
  if (stored && (*stored < range.lowest || *stored > range.highest)) {
    throw FormatError(fmt::format("the value of \"{}\" is {}, outside {} to {}", range.key, *stored,
                                  range.lowest, range.highest));
  }
}

}  // namespace

void Schema::VerifyAll() try {
  for (const Schema* schema : All()) {
    for (const SavedField* field : schema->fields_) field->Verify();
  }
  for (const SavedRange& range : Ranges()) VerifyRange(range);
} catch (const FormatError& error) {
  const std::string file = Platform::Current().store.File();
  throw FatalError(fmt::format("cannot use the save file {}: {}", file, error.what()));
}

Schema* Schema::Declaring(std::string_view key) {
  for (Schema* schema : All()) {
    if (schema->Find(key)) return schema;
  }
  return nullptr;
}

SavedField* Schema::Find(std::string_view key) const {
  const auto field = std::ranges::find(fields_, key, &SavedField::Key);
  return field == fields_.end() ? nullptr : *field;
}

bool Schema::IsBuilt() const { return builtInRun_ == Platform::RunNumber(); }

void Schema::Build() try {
  if (IsBuilt()) return;
  VerifyAll();
  for (SavedField* field : fields_) field->Build();
  // Set last, so a build that throws leaves the schema unbuilt. Until then a touch starts Build
  // again, so a default must not read a field of its own schema.
  builtInRun_ = Platform::RunNumber();
} catch (const StoreError& error) {
  throw FatalError(error.what());
}

}  // namespace kestrow
