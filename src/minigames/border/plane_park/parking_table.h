#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::PlanePark {

/// What the plane parking's end does that another's does not. Only a parked plane moves on to the next
/// layout, so a lost one, continued or replayed, comes back as it was. The fail panel opens under the
/// parking headline, whichever way the plane came to grief; the vibration of a loss depends on that way, so
/// the plane gives it itself.
inline constexpr LevelTable kParkingTable{
    .counter = {.counter = &DataModel::ParkLevelCounter, .advance = Advance::OnWin},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success,
            .delay = 2.5f,
            .radio = RadioFeedback::Positive,
            .hapticAfter = VibrationType::Success},
    .loss = {.panel = Panel::Fail, .delay = 2, .isMainLevel = true, .headline = FailNewsTitle::Parking},
};

}  // namespace kestrow::PlanePark
