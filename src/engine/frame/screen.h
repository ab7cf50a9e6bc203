#pragma once

#include "engine/math/vector.h"

namespace kestrow {

/// The virtual screen that the pointer and overlay UI are measured in: origin bottom left, y up. It
/// always contains 1080 x 1920 units and grows one way to fill windows from 9:20 to 3:4; then come bars.
class Screen {
 public:
  static constexpr float kBaseWidth = 1080;
  static constexpr float kBaseHeight = 1920;

  static Vec2 Size() { return state_.size; }
  static Rect Bounds() { return {{0, 0}, state_.size}; }
  static float PixelsPerUnit() { return Viewport().Size().y / state_.size.y; }

  /// The whole window, and the part of it between the bars, in whole pixels from the bottom left.
  static Vec2 WindowPixels() { return state_.window; }
  static Rect Viewport() { return state_.viewport; }

  static void SetWindowPixels(int width, int height);
  /// From a pixel counted from the top left, as windowing systems do.
  static Vec2 FromWindow(Vec2 pixel);

 private:
  struct State {
    Vec2 size{kBaseWidth, kBaseHeight};
    Vec2 window{540, 960};
    Rect viewport{{0, 0}, {540, 960}};
  };
  static State state_;
};

}  // namespace kestrow
