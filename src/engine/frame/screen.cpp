/*
 * Fits the virtual screen to the window's shape, centres it between bars in whole pixels, and maps
 * window pixels back to its units.
 */
#include "engine/frame/screen.h"

namespace kestrow {
namespace {

constexpr float kTallestHeight = Screen::kBaseWidth * 20 / 9;
constexpr float kWidestWidth = Screen::kBaseHeight * 3 / 4;

}  // namespace

Screen::State Screen::state_;

void Screen::SetWindowPixels(int width, int height) {
  const Vec2 window(std::max(width, 1), std::max(height, 1));
  const Vec2 size(Clamp(kBaseHeight * window.x / window.y, kBaseWidth, kWidestWidth),
                  Clamp(kBaseWidth * window.y / window.x, kBaseHeight, kTallestHeight));
  // A 1920 x 1080 window gets 1440 x 1920 units; the smaller scale, 0.5625, makes that 810 x 1080
  // pixels with 555 left over on each side.
  const Vec2 used = glm::max(glm::round(size * std::min(window.x / size.x, window.y / size.y)), 1.0f);
  const Vec2 corner = glm::floor((window - used) * 0.5f);
  state_ = {size, window, {corner, corner + used}};
}

// Not clamped: a pixel on a bar gives a point outside Bounds().
Vec2 Screen::FromWindow(Vec2 pixel) {
  const Vec2 fromBottom(pixel.x, state_.window.y - pixel.y);
  return (fromBottom - state_.viewport.min) / state_.viewport.Size() * state_.size;
}

}  // namespace kestrow
