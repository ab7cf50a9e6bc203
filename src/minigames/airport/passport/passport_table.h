#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::Passport {

inline constexpr int kTextFailHeadline = 29860;

/// The second wrong decision loses at once.
inline constexpr int kWrongToLose = 2;

/// One for each decision; a won play pays a third less for its one wrong decision.
inline constexpr int kPassengersPerLevel = 3;

/// What the passport check's end does that another's does not. The record moves on with a win, and after a
/// loss only when the player continues; a win pays 1 - wrong / 3. The fail panel's headline is of the kind
/// `Alcohol`, whose own words tell of a breath test, so it says what went wrong here: a forger let through or
/// a tourist arrested, either of which the two wrong calls were.
inline constexpr LevelTable kPassportTable{
    .counter = {.counter = &DataModel::PassportCheckLevelNumber, .advance = Advance::OnWinOrContinue},
    .share = {.kind = ShareRule::Kind::LessEachWrong, .wrongPenalty = 1.0f / kPassengersPerLevel},
    .win = {.panel = Panel::Success, .delay = 1},
    .loss = {.panel = Panel::Fail,
             .delay = 1,
             .isMainLevel = true,
             .headline = FailNewsTitle::Alcohol,
             .wording = kTextFailHeadline},
    .atAirport = true,
};

}  // namespace kestrow::Passport
