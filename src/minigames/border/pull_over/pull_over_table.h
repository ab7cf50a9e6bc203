#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::PullOver {

/// What the pull-over's end does that another's does not. The day moves on with every stop that ends, right
/// or wrong, and with a runner's chase: the level moves it on itself for a first stop that goes right and for
/// the chase, and the skeleton at the end. The share is the last stop's points, up to 1.5, and the headline
/// of a loss says how it was lost.
inline constexpr LevelTable kPullOverTable{
    .counter = {.counter = &DataModel::PullOverLevel, .advance = Advance::OnEither},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 2, .radio = RadioFeedback::Positive},
    .loss = {.panel = Panel::Fail, .delay = 2, .isMainLevel = true, .radio = RadioFeedback::Negative},
};

/// A level has two stops; the second's success ends it.
inline constexpr int kStops = 2;

}  // namespace kestrow::PullOver
