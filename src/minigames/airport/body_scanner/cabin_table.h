#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::XrayKabin {

/// What the body scanner's end does that another's does not. Wrong decisions lower the share rather than
/// lose: each costs 0.3 of it, and a share of nothing or less is held at 0.1, so that three mistakes still
/// pay a little. The one loss is a fight lost to a passenger's knife, and the player who continues past its
/// panel moves on to the next level, while a replay brings the same one back. A win waits for the last
/// passenger to leave, which the rules say.
inline constexpr LevelTable kXrayKabinTable{
    .counter = {.counter = &DataModel::XrayKabinNumber, .advance = Advance::OnWinOrContinue},
    .share = {.kind = ShareRule::Kind::LessEachWrong, .wrongPenalty = 0.3f, .floor = 0.1f},
    .win = {.panel = Panel::Success, .delay = 2},
    .loss = {.panel = Panel::Fail, .delay = 1, .isMainLevel = true, .headline = FailNewsTitle::Injury},
    .atAirport = true,
    // Between the fight's tally under the steps and the ribbon that says the suspect is subdued: the call
    // comes as the fight is won, while the tally lingers to show the last blow.
    .radioBelowTop = 380,
};

}  // namespace kestrow::XrayKabin
