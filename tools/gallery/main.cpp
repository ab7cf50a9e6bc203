/*
 * Runs the command line tool that draws the chosen sheets into a folder and prints the path of
 * each file written. main checks the arguments and turns exceptions into exit codes; DrawSheets
 * sets up the engine, the platform and the Studio, then walks Sheet::All(). The exit code is 2 for
 * wrong usage and 1 for a failure.
 */
#include <fmt/core.h>

#include "core/localization/localizator.h"
#include "engine/engine.h"
#include "gallery/sheet.h"
#include "platform/platform.h"

namespace kestrow::gallery {
namespace {

int DrawSheets(const std::filesystem::path& folder, std::string_view prefix) {
  create_directories(folder);
  // Declared before the platform that uses its path, so it is destroyed after it.
  const TemporaryFolder saves;
  Engine engine;
  const Platform platform({.dataFolder = saves.Path()});
  Localizator::InitializeLocalizator();
  Studio studio(folder);

  int drawn = 0;
  for (const auto& [name, draw] : Sheet::All()) {
    // The prefix can match several sheets: "dogs" also draws dogs-turned, dogs-pictures and
    // dogs-moving.
    if (!name.starts_with(prefix)) continue;
    draw(studio);
    for (const auto& file : studio.Save(name)) fmt::print("{}\n", file.string());
    ++drawn;
  }
  engine.CloseScenes();
  if (drawn == 0) throw std::invalid_argument(fmt::format("no sheet's name begins with \"{}\"", prefix));
  // Exceptions that were reported instead of thrown still make the run fail, even though the files
  // were saved.
  return ReportedExceptionCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kestrow::gallery

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || argv[1][0] == '-') {
    fmt::print(
        stderr,
        "usage: kestrow-gallery DIR [PREFIX]\nDraws the sheets whose names begin with PREFIX into DIR:");
    for (const auto& sheet : kestrow::gallery::Sheet::All()) fmt::print(stderr, " {}", sheet.first);
    fmt::print(stderr, "\n");
    return 2;
  }
  try {
    return kestrow::gallery::DrawSheets(argv[1], argc == 3 ? argv[2] : "");
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrow-gallery: {}\n", error.what());
    return 1;
  }
}
