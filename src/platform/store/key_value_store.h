#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/store/save_file.h"
#include "platform/store/stored_value.h"

namespace kestrow {

/// Ints, floats and texts under text keys, kept between runs. Reads come from memory. A change shows at
/// once and reaches the file with the next `Flush`, or when the store closes.
class KeyValueStore {
 public:
  /// Throws FatalError when the file cannot be opened, is damaged or is held by another running copy.
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore();

  const std::filesystem::path& File() const { return file_.Path(); }

  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  /// Null for a missing key; good until the next change or flush.
  const StoredValue* Find(std::string_view key) const;

  /// A key that is missing, or holds another type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void Set(std::string_view key, StoredValue value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Called with the key of every change, before it is made; for tests that stop an action at each write.
  void WatchChanges(std::function<void(std::string_view key)> watcher) { watcher_ = std::move(watcher); }
  /// Called after every flush that reached the file; for a record of each state that a kill could leave.
  void WatchFlushes(std::function<void()> watcher) { flushWatcher_ = std::move(watcher); }

  /// Forgets the changes made since the last flush.
  void Discard() { pending_.clear(); }

  /// Once this returns, the changes outlive even a killed process. When it throws StoreError (a full disk),
  /// they are all undone and the earlier values stand, in memory as in the file.
  void Flush();

 private:
  StoredValues flushed_;
  StoreChanges pending_;
  SaveFile file_;
  std::function<void(std::string_view)> watcher_;
  std::function<void()> flushWatcher_;
};

}  // namespace kestrow
