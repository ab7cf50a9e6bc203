/*
 * Keeps changes in memory over the values already in the file. Reads look at pending_ first and
 * then at flushed_. Flush commits all pending changes together and then merges them into flushed_.
 */
#include "platform/store/key_value_store.h"

#include <utility>

#include "engine/base/log.h"

namespace kestrow {
namespace {

template <class T>
T ValueOr(const StoredValue* value, T fallback) {
  // A missing key and a value of another type both give the fallback; an int is not converted to
  // float.
  const T* held = std::get_if<T>(value);
  return held ? *held : fallback;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file), flushed_) {}

KeyValueStore::~KeyValueStore() {
  try {
    Flush();
  } catch (const StoreError& error) {
    // An exception must not leave a destructor, as that would end the program.
    Log::Error("{}", error.what());
  }
}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
  if (const auto change = pending_.find(key); change != pending_.end()) {
    // An empty entry marks a deletion, so it hides the value still in flushed_.
    return change->second ? &*change->second : nullptr;
  }
  const auto entry = flushed_.find(key);
  return entry == flushed_.end() ? nullptr : &entry->second;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return ValueOr(Find(key), fallback); }

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  return ValueOr(Find(key), fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string fallback) const {
  return ValueOr(Find(key), std::move(fallback));
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
  // The watcher runs before the change and can still read the old value.
  if (watcher_) watcher_(key);
  pending_[std::string(key)] = std::move(value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (watcher_) watcher_(key);
  pending_[std::string(key)].reset();
}

void KeyValueStore::DeleteAll() {
  // Keys that were only pending need no deletion mark, as the file does not have them.
  pending_.clear();
  for (const auto& [key, value] : flushed_) DeleteKey(key);
}

void KeyValueStore::Flush() {
  if (pending_.empty()) return;
  StoreChanges changes = std::exchange(pending_, {});
  file_.Commit(changes);
  // Merged only after Commit returns, so flushed_ never takes in changes that the file refused.
  for (auto& [key, value] : changes) {
    if (value) {
      flushed_[key] = std::move(*value);
    } else {
      flushed_.erase(key);
    }
  }
  if (flushWatcher_) flushWatcher_();
}

}  // namespace kestrow
