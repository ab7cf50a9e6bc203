#pragma once

#include <optional>

#include "engine/scene/node.h"

/// Bright signs over the world that point a player at something. They cast no shadow and take no light, and
/// bob where they stand.
namespace kestrow {

/// Marks somebody as worth a look. With `swellWithin`, it waits small until the main camera comes that near,
/// and then swells.
Node& AddQuestionMark(Node& parent, Vec3 at, std::optional<float> swellWithin = {});
/// Points down at what its parent stands on, for a tutorial.
Node& AddTutorialArrow(Node& parent);

}  // namespace kestrow
