#pragma once

#include "engine/frame/screen.h"

// Classes of screen by height over width. A ratio between 1.34 and 1.36 is in none of them.
namespace kestrow {

inline float ScreenTallness() { return Screen::Viewport().Size().y / Screen::Viewport().Size().x; }
/// Width over height.
inline float ScreenAspect() { return Screen::Viewport().Size().x / Screen::Viewport().Size().y; }

namespace Helper {

inline bool isIpad() { return ScreenTallness() <= 1.34f; }
inline bool isIphone8_iphone5() { return ScreenTallness() >= 1.36f && ScreenTallness() < 2; }
inline bool isIphoneX() { return ScreenTallness() >= 2; }

/// The width at which a panel of that height has the screen's shape.
inline float GetWidthForPanel(float defaultWidth, float defaultHeight) {
  return ScreenAspect() * defaultWidth / (defaultWidth / defaultHeight);
}

}  // namespace Helper

namespace MHelper {

inline bool IsIpad() { return Helper::isIpad(); }
inline bool IsIphone8_iphone5() { return Helper::isIphone8_iphone5(); }
inline bool IsIphoneX() { return Helper::isIphoneX(); }

}  // namespace MHelper
}  // namespace kestrow
