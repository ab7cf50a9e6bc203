#include <fmt/core.h>

#include "engine/base/guard.h"
#include "engine/engine.h"
#include "engine/render/offscreen_context.h"
#include "shell/boot/title_card.h"

namespace kestrow::pictures {
namespace {

/// Drawn with the same renderer as in the game, and off screen as in the game's first frames.
int DrawPictures(const std::filesystem::path& folder) {
  create_directories(folder);
  Engine engine;
  OffscreenContext context(1, 1);
  for (const PictureAsset& picture : TitleCardPictures()) {
    const std::filesystem::path file = folder / std::filesystem::path(PictureFile(picture)).filename();
    DrawPicture(picture).SavePam(file);
    fmt::print("{}\n", file.string());
  }
  engine.CloseScenes();
  return ReportedExceptionCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kestrow::pictures

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: kestrow-pictures DIR\nDraws the pictures that the game ships into DIR.\n");
    return 2;
  }
  try {
    return kestrow::pictures::DrawPictures(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrow-pictures: {}\n", error.what());
    return 1;
  }
}
