#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/record.h"

namespace kestrow {

/// A local service whose outcomes can be chosen, from the settings file or in the middle of a run.
class Configurable {
 public:
  virtual ~Configurable() = default;

  /// Changes the fields that `settings` has and leaves the rest. Throws RecordError naming a bad field.
  virtual void Configure(const Record& settings) = 0;
};

/// One field of a service's settings, and the variable or function that takes its value.
struct Setting {
  Setting(std::string_view name, std::function<void(const Record&)> apply);
  Setting(std::string_view name, bool& target);
  Setting(std::string_view name, std::string& target);
  Setting(std::string_view name, int& target);     ///< Zero or more.
  Setting(std::string_view name, double& target);  ///< Zero or more.

  std::string_view name;
  std::function<void(const Record&)> apply;
};

/// Applies the fields of `settings` as written. A field that is not `known` throws RecordError: a misspelt
/// outcome must not pass for success.
void ApplySettings(const Record& settings, std::initializer_list<Setting> known);

}  // namespace kestrow
