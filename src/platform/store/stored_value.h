#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace kestrow {

/// The three things that the store can hold under a key.
using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// New values by key; an empty one deletes its key.
using StoreChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// A write did not reach the save file, which still holds what it held before.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrow
