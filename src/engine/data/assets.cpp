/*
 * Locates the asset folder once, from the executable's path, then resolves names against it for
 * existence checks and whole-file binary reads.
 */
#include "engine/data/assets.h"

#include <fstream>
#include <sstream>

#include "engine/base/fatal_error.h"

namespace kestrow::assets {
namespace {

std::filesystem::path FindFolder() {
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path installed = beside.parent_path() / "share/kestrow/assets";
  // For a program in /usr/bin, /usr/bin/assets wins if present, then /usr/share/kestrow/assets.
  // With neither, the first path is kept and appears in the error from Read.
  return !exists(beside / "assets") && exists(installed) ? installed : beside / "assets";
}

}  // namespace

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = FindFolder();
  return folder;
}

bool Exists(std::string_view name) {
  std::error_code ignored;
  return is_regular_file(Folder() / name, ignored);
}

std::string Read(std::string_view name) {
  const std::filesystem::path path = Folder() / name;
  std::ifstream file(path, std::ios::binary);
  // Opening a directory can succeed on Linux, so an open stream alone does not prove a regular
  // file.
  if (!file || !Exists(name)) throw FatalError("cannot read the asset " + path.string());
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

}  // namespace kestrow::assets
