#include "core/persistence/data_manipulation.h"

#include <map>

#include "platform/platform.h"

namespace kestrow {
namespace {

struct CodecState {
  /// By key, a shared_ptr to the value last saved, or to the first default given for a missing key.
  std::map<std::string, std::any, std::less<>> defaults;
};

auto& Defaults() { return RunState<CodecState>().defaults; }

}  // namespace

void DataManipulation::Clear(std::string_view key) { Platform::Current().store.DeleteKey(key); }

void DataManipulation::ClearAll() {
  Platform::Current().store.DeleteAll();
  Defaults().clear();
}

const StoredValue* DataManipulation::Find(std::string_view key) {
  return Platform::Current().store.Find(key);
}

void DataManipulation::Store(std::string_view key, StoredValue value) {
  KeyValueStore& store = Platform::Current().store;
  store.Set(key, std::move(value));
  store.Flush();
}

const std::any* DataManipulation::FindCached(std::string_view key) {
  const auto entry = Defaults().find(key);
  return entry == Defaults().end() ? nullptr : &entry->second;
}

void DataManipulation::Cache(std::string_view key, std::any entry) {
  Defaults()[std::string(key)] = std::move(entry);
}

}  // namespace kestrow
