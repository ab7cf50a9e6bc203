/*
 * Keeps typed values in one SQLite table, `prefs`. The constructor opens the file, checks it,
 * reads its rows into the caller's map and only then sets up writing, so the first write comes
 * after the last check. From then on Commit sends each batch of changes through four statements
 * that were prepared once. Failures travel inside as Problem, and leave the constructor as
 * FatalError and Commit as StoreError, both with the path added.
 */
#include "platform/store/save_file.h"

#include <limits>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/fatal_error.h"

namespace kestrow {
namespace {

/// Why an operation failed, in words for the player; the public operations add the file's name.
struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Problem Damage(std::string_view detail) { return Problem(fmt::format("it is damaged ({})", detail)); }

// The text is fetched before its length, because the fetch may convert the value and the length
// must be that of the converted form. Taking the length from SQLite keeps zero bytes inside a
// text. A NULL gives an empty string.
std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

StoredValue ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_TEXT: return TextAt(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite's form of it.
    case SQLITE_INTEGER:
      // An integer too wide for an int, such as 3000000000, leaves the switch and is reported as
      // damage, as a blob is, instead of being cut down to another number.
      if (std::in_range<int>(sqlite3_column_int64(row, column))) return sqlite3_column_int(row, column);
  }
  throw Damage("a value is neither an int, a float nor a text");
}

int Bind(sqlite3_stmt* statement, int place, int value) { return sqlite3_bind_int(statement, place, value); }
// A float widens to a double without loss, so the narrowing in ValueAt gives back the same float.
int Bind(sqlite3_stmt* statement, int place, float value) {
  return sqlite3_bind_double(statement, place, value);
}
// SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the text must stay alive and
// unchanged until the statement has run. In Write it belongs to the change map that Commit's
// caller holds; a temporary must never be passed here.
int Bind(sqlite3_stmt* statement, int place, const std::string& text) {
  return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// sqlite3_close refuses while statements are still open. The statement members are declared after
// `database_`, so they are destroyed first; that order must stay.
void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void SaveFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SaveFile::SaveFile(std::filesystem::path path, StoredValues& values) : path_(std::move(path)) {
  try {
    Open();
    ExpectSound();
    ReadInto(values);
    MakeWritable();
  } catch (const Problem& problem) {
    throw FatalError(fmt::format("cannot use the save file {}: {}", path_.string(), problem.what()));
  }
}

void SaveFile::Open() {
  sqlite3* database = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int result = sqlite3_open_v2(path_.c_str(), &database, flags, nullptr);
  // Stored before the result is checked: a failed open usually still yields a handle, which has to
  // be closed and which Check asks for the message.
  database_.reset(database);
  Check(result);
  // SQLite falls back to a read-only handle when the system refuses writing, and still reports
  // success.
  if (sqlite3_db_readonly(database, "main") == 1) throw Problem("it is read-only");

  // Closing folds a log that a killed run left into the file, which must not happen to a damaged one.
  std::error_code ignored;
  const int hasLog = std::filesystem::exists(path_.string() + "-wal", ignored);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, hasLog, nullptr);
  // This takes no lock by itself. It makes the connection keep the locks that later reads and
  // writes obtain, so it has to come before them.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void SaveFile::ExpectSound() {
  if (Ask("PRAGMA integrity_check(1)") != "ok") throw Damage("its integrity check failed");
  // A new file has an empty schema, counts 0 and passes.
  if (Ask("SELECT count(*) FROM sqlite_schema WHERE tbl_name <> 'prefs'") != "0") {
    throw Problem("it is some other program's database");
  }
}

void SaveFile::ReadInto(StoredValues& values) {
  // In a new file the table does not exist yet, and preparing the SELECT would fail.
  if (Ask("SELECT count(*) FROM sqlite_schema") == "0") return;
  const Statement rows = Prepare("SELECT key, value FROM prefs");
  while (Step(rows)) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
}

void SaveFile::MakeWritable() {
  // A commit is one append to the log, without waiting for the disk: that outlives a killed process, and a
  // power cut can cost the last writes but never the file. The value column has no type, so "007" stays text.
  Execute(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "BEGIN EXCLUSIVE;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
      "COMMIT;");
  // These follow the CREATE TABLE because preparing `put_` and `erase_` looks up `prefs`.
  begin_ = Prepare("BEGIN");
  commit_ = Prepare("COMMIT");
  put_ = Prepare("INSERT INTO prefs VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  erase_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  // The checks have passed, so closing may fold the log into the file again. A throw before this
  // point leaves the setting that Open chose.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SaveFile::Commit(const StoreChanges& changes) {
  try {
    Run(begin_);
    for (const auto& [key, value] : changes) Write(key, value);
    Run(commit_);
  } catch (const Problem& problem) {
    // Some failures have rolled back by themselves, and then this one is refused, harmlessly.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw StoreError(fmt::format("cannot write the save file {}: {}", path_.string(), problem.what()));
  }
}

void SaveFile::Write(const std::string& key, const std::optional<StoredValue>& value) {
  const Statement& statement = value ? put_ : erase_;
  Check(Bind(statement.get(), 1, key));
  // The visit picks the Bind overload for the type held. `erase_` has no second place, so an empty
  // value binds only the key.
  if (value) Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
  Run(statement);
}

SaveFile::Statement SaveFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool SaveFile::Step(const Statement& statement) {
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
  // The reset also readies the statement for its next use: SQLite refuses new bindings on one that
  // is still under way.
  Check(sqlite3_reset(statement.get()));  // Repeats the step's error, if it had one.
  return false;
}

void SaveFile::Run(const Statement& statement) {
  while (Step(statement)) continue;
}

void SaveFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

// Gives the first column of the first row as text, which is why counts are compared with "0".
std::string SaveFile::Ask(const char* sql) {
  const Statement question = Prepare(sql);
  return Step(question) ? TextAt(question.get(), 0) : std::string();
}

// Call this straight after the SQLite call it judges, since sqlite3_errmsg describes the latest
// one. The cases are primary result codes, which SQLite returns unless extended codes are switched
// on.
void SaveFile::Check(int result) const {
  switch (result) {
    case SQLITE_OK: return;
    case SQLITE_BUSY: throw Problem("another running copy of the game holds it");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw Damage(sqlite3_errstr(result));
    default: throw Problem(sqlite3_errmsg(database_.get()));
  }
}

}  // namespace kestrow
