#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::XrayBaggage {

/// What the baggage X-ray's end does that another's does not. It cannot be lost: the share of right
/// decisions scales the pay instead. The counter goes back to the first variant after the seventh.
inline constexpr LevelTable kXrayBaggageTable{
    .counter = {.counter = &DataModel::XrayBaggageLevelNumber, .advance = Advance::OnWin, .wrapAt = 7},
    .share = {.kind = ShareRule::Kind::RightShare},
    .win = {.panel = Panel::Success, .delay = 2},
    .atAirport = true,
    // Over the floor, clear of the monitor at the top, where the call covered the bag's picture.
    .radioBelowTop = 1500,
};

}  // namespace kestrow::XrayBaggage
