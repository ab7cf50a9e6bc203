#include "minigames/border/bus_puzzle/puzzle_fix_camera.h"

#include "engine/frame/screen.h"

namespace kestrow::BusPuzzle {

void Puzzle_Fix_Camera::OnLateUpdate() {
  if (!cam_) cam_ = settings.cam ? settings.cam : Handle<Camera>(GetNode().Get<Camera>());
  const Vec2 screen = Screen::WindowPixels();
  if (!cam_ || screen.x <= 0 || screen.y <= 0) return;
  const Vec2& target = settings.targetResolution;
  if (target.x / target.y <= screen.x / screen.y) return;
  const float scaleFactor = screen.x / target.x;
  // The formula is for a camera whose view keeps its height on any screen. Ours grows its height with a
  // narrower screen's already, so that growth is taken back out, or the fit would be made twice.
  const float grown = Screen::Size().y / Screen::kBaseHeight;
  cam_->orthographicSize =
      static_cast<float>(static_cast<int>(screen.y) / 2) / scaleFactor / settings.ppu / grown;
}

}  // namespace kestrow::BusPuzzle
