#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

/// The folder that holds everything the game keeps between runs. Names are plain file names.
class DataFolder {
 public:
  /// $XDG_DATA_HOME/kestrow, or ~/.local/share/kestrow.
  static std::filesystem::path Default();

  /// Creates the folder when it is missing, or throws FatalError.
  explicit DataFolder(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path PathOf(std::string_view name) const { return path_ / name; }

  /// Empty when there is no such file. This and the writers throw std::system_error, naming the file.
  std::optional<std::string> Read(std::string_view name) const;
  /// All or nothing: whatever happens meanwhile, the file holds either the old contents or the new.
  void Replace(std::string_view name, std::string_view contents) const;
  void Append(std::string_view name, std::string_view contents) const;

 private:
  std::filesystem::path path_;
};

/// A new empty folder, which goes with all that is in it when this does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace kestrow
