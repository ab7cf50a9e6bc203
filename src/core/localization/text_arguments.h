#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kestrow {

/// A value for a placeholder.
using TextArgument = std::variant<std::string, std::int64_t, float>;

/// Fills `{index}`, `{index,width}` and `{index:format}`; `{{` and `}}` are braces. A negative width pads on
/// the right. Numbers take the formats D, X, F, N and P with an optional count of digits ("N0" gives 1,250),
/// or a pattern such as "00" or "#,##0.0". Nothing when the text is malformed or names a missing argument.
std::optional<std::string> FillPlaceholders(std::string_view text, std::span<const TextArgument> arguments);

/// How a localised text takes its arguments: through its placeholders if it has "{0}", and otherwise by
/// appending the first. A malformed text comes back unchanged.
std::string WithArguments(std::string_view text, std::span<const TextArgument> arguments);

}  // namespace kestrow
