#include "minigames/border/bus_puzzle/puzzle_fix_camera.h"

#include "engine/frame/screen.h"

namespace kestrow::BusPuzzle {

void Puzzle_Fix_Camera::OnLateUpdate() {
  if (!cam) cam = GetNode().Get<Camera>();
  const Vec2 screen = Screen::WindowPixels();
  if (!cam || screen.x <= 0 || screen.y <= 0) return;
  if (targetResolution.x / targetResolution.y <= screen.x / screen.y) return;
  const float scaleFactor = screen.x / targetResolution.x;
  // The formula is for a camera whose view keeps its height on any screen. Ours grows its height with a
  // narrower screen's already, so that growth is taken back out, or the fit would be made twice.
  const float grown = Screen::Size().y / Screen::kBaseHeight;
  cam->orthographicSize = static_cast<float>(static_cast<int>(screen.y) / 2) / scaleFactor / ppu / grown;
}

}  // namespace kestrow::BusPuzzle
