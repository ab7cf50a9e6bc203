#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::BorderCheck {

/// What the border check's end does that another's does not. Each search that finds nothing costs a quarter
/// of the pay, down to a tenth; a day of cars all let go pays a tenth and comes back the same. Harmful goods
/// let through lose with the drugs headline, a harmless driver arrested with the innocent one, a lost fight
/// with the injury one (each given as it ends), and Continue past any moves the day on, while Replay brings
/// it back.
inline constexpr LevelTable kBorderCheckTable{
    .counter = {.counter = &DataModel::BorderCheckNumber, .advance = Advance::OnWinOrContinue},
    .share = {.kind = ShareRule::Kind::LessEachWrong, .wrongPenalty = 0.25f, .floor = 0.1f},
    .win = {.panel = Panel::Success, .delay = 2},
    .loss = {.panel = Panel::Fail, .delay = 1, .isMainLevel = true, .headline = FailNewsTitle::Drug},
    // Between the fight's tally under the steps, which lingers to show the last blow as the call comes, and
    // the count of goods at the right.
    .radioBelowTop = 360,
};

}  // namespace kestrow::BorderCheck
