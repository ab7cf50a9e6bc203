/*
 * Copies the save file and its log at each change that a store reports while an action runs, then
 * opens every copy in a temporary folder to read what a restart would load. The values found can
 * then be checked for a kill that leaves some changed keys old and others new.
 */
#include "support/game/kill_points.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "platform/files/data_folder.h"
#include "platform/store/key_value_store.h"
#include "platform/store/save_file.h"

namespace kestrow {
namespace {

/// The file and its log, byte for byte. In exclusive mode the log's index lives in memory, so these two are
/// all that a kill leaves.
struct Copy {
  std::optional<std::string> file, log;
};

std::optional<std::string> Bytes(const std::filesystem::path& path) {
  // A missing file stays distinct from an empty one, so Restart recreates only what was there.
  if (!std::filesystem::exists(path)) return std::nullopt;
  return *DataFolder(path.parent_path()).Read(path.filename().string());
}

Copy Take(const std::filesystem::path& folder) {
  return {Bytes(folder / "save.db"), Bytes(folder / "save.db-wal")};
}

StoredValues Restart(const Copy& copy) {
  // Each copy is opened in a folder of its own, so reading it cannot alter the real save or
  // another copy.
  const TemporaryFolder place;
  const DataFolder files(place.Path());
  if (copy.file) files.Replace("save.db", *copy.file);
  if (copy.log) files.Replace("save.db-wal", *copy.log);
  StoredValues values;
  const SaveFile reopened(files.PathOf("save.db"), values);
  return values;
}

const StoredValue* At(const StoredValues& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

// Two missing values are the same, and a missing one differs from any stored value.
bool Same(const StoredValue* a, const StoredValue* b) { return a && b ? *a == *b : a == b; }

std::string Shown(const StoredValue* value) {
  if (!value) return "(none)";
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

}  // namespace

std::vector<std::string> KillPoints::Changed() const {
  std::vector<std::string> keys;
  // Going through both sides finds added keys as well as removed ones; the search below keeps a
  // key that is on both from being listed twice.
  for (const auto* side : {&before, &after}) {
    for (const auto& [key, value] : *side) {
      if (!Same(At(before, key), At(after, key)) && std::ranges::find(keys, key) == keys.end()) {
        keys.push_back(key);
      }
    }
  }
  return keys;
}

testing::AssertionResult KillPoints::FindWholeOrNone(std::vector<std::string> keys) const {
  const std::vector<std::string> changed = keys.empty() ? Changed() : std::move(keys);
  for (const auto& key : changed) {
    // An unchanged key would match either side and prove nothing, so naming one fails the check.
    if (Same(At(before, key), At(after, key))) return testing::AssertionFailure() << key << " did not change";
  }
  for (std::size_t kill = 0; kill < killed.size(); ++kill) {
    const auto isLike = [&](const StoredValues& whole) {
      return std::ranges::all_of(
          changed, [&](const auto& key) { return Same(At(killed[kill], key), At(whole, key)); });
    };
    // All keys must match the same side. With a: 1 -> 2 and b: 5 -> 6, finding 2 and 5 matches
    // neither whole and fails.
    if (isLike(before) || isLike(after)) continue;
    std::string found;
    for (const auto& key : changed) {
      found += fmt::format(" {}: {} -> {}, found {};", key, Shown(At(before, key)), Shown(At(after, key)),
                           Shown(At(killed[kill], key)));
    }
    return testing::AssertionFailure() << "killed before write " << kill + 1 << " of " << writes.size()
                                       << " (" << writes[kill] << "):" << found;
  }
  return testing::AssertionSuccess() << changed.size() << " keys changed, " << writes.size() << " writes";
}

KillPoints KillAtEachWrite(KeyValueStore& store, const std::function<void()>& action) {
  const std::filesystem::path folder = store.File().parent_path();
  KillPoints points;
  std::vector<Copy> copies;
  const Copy first = Take(folder);
  store.WatchChanges([&](std::string_view key) {
    points.writes.emplace_back(key);
    copies.push_back(Take(folder));
  });
  try {
    action();
  } catch (...) {
    // The watcher refers to locals of this function, so it must be gone before the exception
    // leaves.
    store.WatchChanges(nullptr);
    throw;
  }
  store.WatchChanges(nullptr);
  points.before = Restart(first);
  for (const Copy& copy : copies) points.killed.push_back(Restart(copy));
  points.after = Restart(Take(folder));
  return points;
}

}  // namespace kestrow
