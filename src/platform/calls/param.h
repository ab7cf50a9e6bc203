#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kestrow {

/// The kind is part of what is reported: 1, 1.0f and "1" are three different values to a service.
using ParamValue = std::variant<std::string, int, std::int64_t, float, double, bool, std::vector<std::string>,
                                std::vector<int>>;

struct Param {
  std::string name;
  ParamValue value;

  bool operator==(const Param&) const = default;
};

/// In the order in which they are reported.
using Params = std::vector<Param>;

}  // namespace kestrow
