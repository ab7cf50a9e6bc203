#include "minigames/border/bus_puzzle/puzzle_fix_camera.h"

#include "engine/frame/screen.h"

namespace kestrow::BusPuzzle {

void Puzzle_Fix_Camera::OnLateUpdate() {
  if (!cam) cam = GetNode().Get<Camera>();
  const Vec2 screen = Screen::WindowPixels();
  if (!cam || screen.x <= 0 || screen.y <= 0) return;
  if (targetResolution.x / targetResolution.y <= screen.x / screen.y) return;
  const float scaleFactor = screen.x / targetResolution.x;
  cam->orthographicSize = static_cast<float>(static_cast<int>(screen.y) / 2) / scaleFactor / ppu;
}

}  // namespace kestrow::BusPuzzle
