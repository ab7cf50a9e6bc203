/*
 * Parses one language's JSON into entries and turns them into a table that is searched by id or by
 * exact text. The map finds an id quickly; `order_` gives the search by text a fixed order, which
 * the map lacks.
 */
#include "core/localization/text_table.h"

#include "engine/data/record.h"

namespace kestrow {

void TextTable::Set(int id, std::string text) {
  // `second` is true only for a new id, so an overwritten one keeps its place and is not listed
  // twice.
  if (texts_.insert_or_assign(id, std::move(text)).second) order_.push_back(id);
}

const std::string* TextTable::Find(int id) const {
  const auto found = texts_.find(id);
  return found == texts_.end() ? nullptr : &found->second;
}

std::optional<int> TextTable::IdOf(std::string_view text) const {
  for (const int id : order_) {
    if (texts_.at(id) == text) return id;
  }
  return {};
}

std::optional<LocalizationDataArray> LocalizationDataArray::Parse(std::string_view json, std::string source) {
  const Record entries = Record::Parse(json, std::move(source))["localizationEntries"];
  if (!entries.Exists()) return {};
  if (!entries[0].Exists()) entries.Fail("there is no first entry");
  return LocalizationDataArray{entries.List([](const Record& entry) {
    return LocalizationData{entry["id"].Int(0), entry["value"].Text("")};
  })};
}

TextTable LocalizationDataArray::ToDictionary() const {
  TextTable table;
  for (const LocalizationData& entry : localizationEntries) table.Set(entry.id, entry.value);
  return table;
}

}  // namespace kestrow
