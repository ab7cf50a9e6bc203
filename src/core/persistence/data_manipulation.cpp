#include "core/persistence/data_manipulation.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace kestrow {
namespace {

struct CodecState {
  /// By key, a shared_ptr to the value last saved, or to the first default given for a missing key.
  std::map<std::string, std::any, std::less<>> defaults;
  int openTransactions = 0;
  bool isDoomed = false;  ///< An inner scope failed: the outermost puts everything back.
  /// What puts the cache back as it was when the outermost transaction began, in the order of the changes.
  std::vector<std::function<void()>> undo;
};

CodecState& State() { return RunState<CodecState>(); }
auto& Defaults() { return State().defaults; }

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
  if (!InTransaction()) store.Flush();
}

const std::any* DataManipulation::FindCached(std::string_view key) {
  const auto entry = Defaults().find(key);
  return entry == Defaults().end() ? nullptr : &entry->second;
}

void DataManipulation::Cache(std::string_view key, std::any entry) {
  auto& defaults = Defaults();
  const auto earlier = defaults.find(key);
  if (InTransaction()) {
    if (earlier == defaults.end()) {
      RememberToUndo([key = std::string(key)] { Defaults().erase(key); });
    } else {
      RememberToUndo([key = std::string(key), held = earlier->second] { Defaults()[key] = held; });
    }
  }
  defaults[std::string(key)] = std::move(entry);
}

void DataManipulation::BeginTransaction() {
  // Whatever an earlier write left unflushed (a deleted key) is not this action's to undo.
  if (!InTransaction()) Platform::Current().store.Flush();
  ++State().openTransactions;
}

void DataManipulation::EndTransaction(bool failed) {
  State().isDoomed |= failed;
  if (--State().openTransactions > 0) return;
  if (std::exchange(State().isDoomed, false)) return Undo();
  try {
    Platform::Current().store.Flush();
  } catch (const StoreError&) {
    Undo();  // The store has put back its own values; the cache follows.
    throw;
  }
  State().undo.clear();
}

void DataManipulation::Undo() {
  Platform::Current().store.Discard();
  auto& undo = State().undo;
  for (auto step = undo.rbegin(); step != undo.rend(); ++step) (*step)();
  undo.clear();
}

bool DataManipulation::InTransaction() { return State().openTransactions > 0; }

void DataManipulation::RememberToUndo(std::function<void()> undo) { State().undo.push_back(std::move(undo)); }

}  // namespace kestrow
