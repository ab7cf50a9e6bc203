#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace kestrow {
class Node;
}

namespace kestrow::playtest {

/// A label or a control that can be seen.
struct ScreenItem {
  std::string name;
  std::string text;
  Rect rect;
  bool isControl = false;
  float fontSize = 0;                 ///< A label's, after shrinking.
  std::vector<std::string> problems;  ///< "overflow", "off screen", "missing glyph", "too small".
};

std::vector<ScreenItem> ReadScreen();

/// Where to touch something, or why that would not work.
struct Aim {
  Vec2 point;
  std::string obstacle;

  bool IsClear() const { return obstacle.empty(); }
};

/// A UI element or a 3D collider.
Aim AimAt(Node& node);
/// The first active node of that name that can be touched. "Shop/CloseButton" names one below another.
Aim AimAt(std::string_view name);
inline bool CanTouch(std::string_view name) { return AimAt(name).IsClear(); }

}  // namespace kestrow::playtest
