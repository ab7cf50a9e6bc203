#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestrow {

/// One language's texts by id. Ids are kept in the order in which they were first set.
class TextTable {
 public:
  void Set(int id, std::string text);

  bool IsEmpty() const { return order_.empty(); }
  /// Null when there is no such id.
  const std::string* Find(int id) const;
  /// The first id with exactly this text.
  std::optional<int> IdOf(std::string_view text) const;

 private:
  std::unordered_map<int, std::string> texts_;
  std::vector<int> order_;
};

struct LocalizationData {
  int id = 0;
  std::string value;
};

/// A table's file.
struct LocalizationDataArray {
  std::vector<LocalizationData> localizationEntries;

  /// Nothing when the file has no list of entries. Throws RecordError when it is malformed or the list empty.
  static std::optional<LocalizationDataArray> Parse(std::string_view json, std::string source);

  /// Of two entries with one id, the later wins.
  TextTable ToDictionary() const;
};

}  // namespace kestrow
