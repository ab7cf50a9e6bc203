/*
 * Matches each field of a settings record to the Setting of the same name and runs its function on
 * the value. The typed constructors wrap a variable in such a function, so ApplySettings handles
 * plain fields and custom ones alike.
 */
#include "platform/local/settings.h"

#include <algorithm>

namespace kestrow {
namespace {

const Record& NotNegative(const Record& value) {
  if (value.Double() < 0) value.Fail("expected zero or more");
  return value;
}

std::string Names(std::initializer_list<Setting> known) {
  std::string names;
  for (const Setting& setting : known) names.append(names.empty() ? "" : ", ").append(setting.name);
  return names;
}

}  // namespace

Setting::Setting(std::string_view name, std::function<void(const Record&)> apply)
    : name(name), apply(std::move(apply)) {}

Setting::Setting(std::string_view name, bool& target)
    : Setting(name, [&target](const Record& value) { target = value.Bool(); }) {}

Setting::Setting(std::string_view name, std::string& target)
    : Setting(name, [&target](const Record& value) { target = value.Text(); }) {}

// The Setting keeps a reference, so `target` must outlive it. A negative number fails before
// anything is assigned.
Setting::Setting(std::string_view name, int& target)
    : Setting(name, [&target](const Record& value) { target = NotNegative(value).Int(); }) {}

Setting::Setting(std::string_view name, double& target)
    : Setting(name, [&target](const Record& value) { target = NotNegative(value).Double(); }) {}

// Fields are applied one by one as they are met, so those ahead of a bad one have already taken
// effect.
void ApplySettings(const Record& settings, std::initializer_list<Setting> known) {
  for (const auto& [name, value] : settings.Fields()) {
    const auto setting = std::ranges::find(known, name, &Setting::name);
    if (setting == known.end()) value.Fail("unknown; expected one of " + Names(known));
    setting->apply(value);
  }
}

}  // namespace kestrow
