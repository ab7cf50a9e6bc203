#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::BreathTest {

/// What the breath test's end does that another's does not. The day moves on after a loss too, so a paid
/// Replay brings the next day; one wrong decision in three still pays in full. The fail panel's headline
/// depends on who was judged last, so it is given as the level ends. The second wrong decision has lost
/// before the third is taken, so three decisions always hold the two right ones that a win wants.
inline constexpr LevelTable kBreathTestTable{
    .counter = {.counter = &DataModel::AirportDizzyMeter, .advance = Advance::OnEither},
    .rightToWin = 2,
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 1},
    .loss = {.panel = Panel::Fail, .delay = 4, .isMainLevel = true},
    .atAirport = true,
};

/// A second wrong decision loses at once, whatever went right.
inline constexpr int kWrongToLose = 2;

}  // namespace kestrow::BreathTest
