/*
 * Reads and writes whole files in one folder through a small owner of a stdio stream, which turns
 * failures into exceptions that carry the path. Replacing a file goes through a draft beside it:
 * write, flush, wait for the disk, then rename. Temporary folders are created under a unique name
 * and removed with their object.
 */
#include "platform/files/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/fatal_error.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;

class File {
 public:
  File(fs::path path, const char* mode) : path_(std::move(path)), stream_(std::fopen(path_.c_str(), mode)) {
    // A throw from the constructor skips the destructor, so fclose never gets a null stream.
    Check(stream_ != nullptr);
  }
  ~File() { std::fclose(stream_); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::string ReadAll() {
    std::string contents;
    char block[4096];
    while (const std::size_t size = std::fread(block, 1, sizeof block, stream_)) contents.append(block, size);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    Check(!std::ferror(stream_));
    return contents;
  }

  void Write(std::string_view contents) {
    // fwrite returns 0 for an element of size 0, which the check below would take for a failure.
    if (contents.empty()) return;
    // Written as one element, so a result of 1 means that all of it went through. The flush brings
    // late errors out here, since the destructor ignores what fclose returns.
    Check(std::fwrite(contents.data(), contents.size(), 1, stream_) == 1 && std::fflush(stream_) == 0);
  }

  // fsync sees only what has left the stdio buffer, so this relies on the flush in Write.
  void WaitForDisk() { Check(fsync(fileno(stream_)) == 0); }

 private:
  void Check(bool succeeded) const {
    // errno holds the cause only until another library call changes it, so a check must directly
    // follow the call it judges.
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path_.string());
  }

  fs::path path_;
  std::FILE* stream_;
};

/// The XDG rules count a relative path as not set.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

}  // namespace

fs::path DataFolder::Default() {
  if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) return *data / "kestrow";
  if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/kestrow";
  throw FatalError("there is nowhere to keep the save: set HOME or pass --data-dir");
}

// Made absolute, so a later change of working directory does not move the folder.
DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)) {
  std::error_code error;
  fs::create_directories(path_, error);
  if (error)
    throw FatalError(fmt::format("cannot create the data folder {}: {}", path_.string(), error.message()));
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  if (!fs::exists(PathOf(name))) return std::nullopt;
  // The "e" in the mode closes the file in programs that the game starts.
  return File(PathOf(name), "rbe").ReadAll();
}

void DataFolder::Replace(std::string_view name, std::string_view contents) const {
  // In the same folder, so the rename stays within one file system and can swap the file in a
  // single step. For a.json the draft is a.json.new.
  const fs::path draft = PathOf(name) += ".new";
  try {
    File file(draft, "wbe");
    file.Write(contents);
    file.WaitForDisk();  // Or a power cut could keep the new name and lose the contents.
    fs::rename(draft, PathOf(name));
  } catch (const std::system_error&) {
    // The stream is already closed here, as unwinding left the try block. A failed rename arrives
    // here too, because filesystem_error derives from system_error.
    std::remove(draft.c_str());
    throw;
  }
}

void DataFolder::Append(std::string_view name, std::string_view contents) const {
  // Flushed to the system without waiting for the disk, unlike Replace.
  File(PathOf(name), "abe").Write(contents);
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "kestrow-XXXXXX";
  // mkdtemp writes the unique name over the X's in place, so name holds the real path afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Takes the error instead of an exception, which must not leave a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace kestrow
