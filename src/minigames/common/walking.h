#pragma once

#include <string_view>

#include "art/people/figure.h"
#include "engine/tween/tweens.h"

namespace kestrow {

struct WalkOptions {
  std::string_view clip = "Walk";
  float speed = 1.3f;  ///< Units a second.
  std::string_view then = "Idle";
};

/// Turns a figure towards a point of the world and walks it there, with its feet keeping pace. It is for
/// bystanders; where the rules give a time and a state, they move the figure themselves.
Routine WalkTo(Handle<Figure> figure, Vec3 to, WalkOptions options = {});

}  // namespace kestrow
