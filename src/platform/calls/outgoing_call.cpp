/*
 * Turns a call into one line of JSON. Each parameter adds its value under its own name and its
 * kind to a parallel list, because JSON alone cannot tell an int from a long or a float from a
 * double.
 */
#include "platform/calls/outgoing_call.h"

#include <array>
#include <cstdlib>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace kestrow {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the variant's index, so the order must match the alternatives of ParamValue: index 2
// is std::int64_t, hence "long".
constexpr std::array<const char*, std::variant_size_v<ParamValue>> kTypeNames = {
    "text", "int", "long", "float", "double", "bool", "texts", "ints"};

Json ValueToJson(const ParamValue& value) {
  // Widened directly, 0.01f would be written as 0.009999999776482582.
  if (const float* number = std::get_if<float>(&value)) {
    // Goes through the shortest text that reads back as the same float: 0.01f gives "0.01", then
    // the double 0.01.
    return std::strtod(fmt::format("{}", *number).c_str(), nullptr);
  }
  return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

std::string OutgoingCall::ToJson() const {
  Json line = {{"service", service}, {"call", call}};
  if (!name.empty()) line["name"] = name;
  for (const Param& param : params) {
    line["params"][param.name] = ValueToJson(param.value);
    line["types"].push_back(kTypeNames.at(param.value.index()));
  }
  // Invalid UTF-8 is replaced, where the default handler would throw. An indent of -1 keeps it all
  // on one line.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kestrow
