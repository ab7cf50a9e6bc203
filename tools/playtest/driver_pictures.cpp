/*
 * Draws the running game into an off-screen context and turns the result into single pictures,
 * film strips and figures. Draw comes first in each path: it opens the context on first use and
 * fits it to the window's present size, and the other methods then finish, show or capture through
 * that context. Film alternates Wait and Shot, so it moves the game on, whereas Measure runs no
 * frame.
 */
#include <fstream>

#include <unistd.h>

#include "engine/frame/frame_diary.h"
#include "engine/frame/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"

namespace kestrow::playtest {
namespace {

constexpr int kFilmWidth = 1700;  // Pixels.
constexpr int kMostFilmFrames = 60;
constexpr int kGap = 4;

double ResidentMib() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
}

}  // namespace

void Driver::Draw() {
  const glm::ivec2 size = Screen::WindowPixels();
  if (!context_) Renderer::Current().context = &context_.emplace(size.x, size.y);
  context_->Resize(size.x, size.y);
  Renderer::Current().Draw();
}

void Driver::DrawAndFinish() {
  Draw();
  // Started after Draw, so the diary entry covers the wait alone.
  const DiaryTimer timer([] { return std::string("waiting for the drawing threads"); });
  context_->Finish();
}

void Driver::DrawAsTheWindowDoes() {
  Draw();
  const DiaryTimer timer([] { return std::string("waiting for the frame to be filled and read back"); });
  context_->ShowAsTheWindowDoes();
}

Bitmap Driver::Shot() {
  // Before its first frame the game has shown nothing yet; a picture asked for then shows that frame.
  if (!hasRun_) Frame();
  Draw();
  return context_->Capture();
}

Bitmap Driver::Film(float seconds, int frames) {
  if (frames < 1 || frames > kMostFilmFrames) throw std::invalid_argument("a film has from 1 to 60 frames");
  // Up to 18 frames go six to a row, more go nine to a row: 18 make three rows of 6, and 20 make
  // rows of 9, 9 and 2.
  const int columns = std::min(frames, frames > 18 ? 9 : 6);
  // Rounded up so that a row's shots fit kFilmWidth before gaps: six shots of a window 1000 wide
  // need 6000 / 1700, about 3.5, so they shrink by 4 to 250 each.
  const int shrink = CeilToInt(columns * Screen::WindowPixels().x / kFilmWidth);
  const glm::ivec2 cell = glm::ivec2(Screen::WindowPixels()) / shrink + kGap;

  // Rows are rounded up, and the gap after the last column and row is taken off.
  Bitmap strip(columns * cell.x - kGap, (frames + columns - 1) / columns * cell.y - kGap, kWhite);
  for (int i = 0; i < frames; ++i) {
    // The first shot is taken at once, so five frames over 2 s wait 0.5 s four times. A single
    // frame never reaches the division by zero.
    if (i > 0) Wait(seconds / (frames - 1));
    strip.Paste(Shot().Shrunk(shrink), i % columns * cell.x, i / columns * cell.y);
  }
  return strip;
}

Stats Driver::Measure() {
  Draw();
  const auto drawn = Renderer::Current().Stats();
  Stats stats{
      .draws = drawn.draws, .triangles = drawn.triangles - drawn.shadowTriangles, .rssMib = ResidentMib()};
  for (const Scene* scene : Scenes::All()) stats.nodes += scene->Top().Subtree(Among::All).size() - 1;
  return stats;
}

}  // namespace kestrow::playtest
