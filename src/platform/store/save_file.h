#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kestrow {

/// The SQLite file behind the store, held against every other process while this lives.
class SaveFile {
 public:
  /// Opens or creates the file and reads all of it into `values`. A file that cannot be opened, is damaged
  /// or is held by another process is left untouched, and a FatalError names it.
  SaveFile(std::filesystem::path path, StoredValues& values);

  const std::filesystem::path& Path() const { return path_; }

  /// Writes all of the changes, or none of them and throws StoreError.
  void Commit(const StoreChanges& changes);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void Open();
  void ExpectSound();
  void ReadInto(StoredValues& values);
  void MakeWritable();
  void Write(const std::string& key, const std::optional<StoredValue>& value);

  Statement Prepare(const char* sql);
  /// True when the statement has produced a row.
  bool Step(const Statement& statement);
  void Run(const Statement& statement);
  void Execute(const char* sql);
  std::string Ask(const char* sql);
  void Check(int result) const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Closer> database_;
  Statement begin_, commit_, put_, erase_;
};

}  // namespace kestrow
