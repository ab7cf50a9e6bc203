#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::Passport {

/// The second wrong decision loses at once.
inline constexpr int kWrongToLose = 2;

/// One for each decision; a won play pays a third less for its one wrong decision.
inline constexpr int kPassengersPerLevel = 3;

/// What the passport check's end does that another's does not. The record moves on with a win, and after a
/// loss only when the player continues; a win pays 1 - wrong / 3. The fail panel's headline is the wrong
/// call's: the drunk-passenger one would tell of a breath test.
inline constexpr LevelTable kPassportTable{
    .counter = {.counter = &DataModel::PassportCheckLevelNumber, .advance = Advance::OnWinOrContinue},
    .share = {.kind = ShareRule::Kind::LessEachWrong, .wrongPenalty = 1.0f / kPassengersPerLevel},
    .win = {.panel = Panel::Success, .delay = 1},
    .loss = {.panel = Panel::Fail, .delay = 1, .isMainLevel = true, .headline = FailNewsTitle::Innocent},
    .atAirport = true,
};

}  // namespace kestrow::Passport
