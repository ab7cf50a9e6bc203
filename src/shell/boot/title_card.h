#pragma once

#include "engine/base/handle.h"

namespace kestrow {

class Node;
class Slider;

struct TitleCard {
  Handle<Node> node;  ///< Covers the screen and takes every touch.
  Handle<Slider> bar;
};

/// The logo over the squad and a progress bar. The boot scene and the splash show the same one, so the change
/// of scene cannot be seen; only the first makes an entrance.
TitleCard AddTitleCard(Node& canvas, bool makesEntrance);

}  // namespace kestrow
