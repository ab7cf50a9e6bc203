#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::LuggageAiport {

/// What the luggage level's end does that another's does not. A lost level keeps its counter, so the same
/// bags come back; the counter goes round the variants without end. It builds its own check-in hall, so the
/// home page's airport is not woken behind it (no `atAirport`).
inline constexpr LevelTable kLuggageTable{
    .counter = {.counter = &DataModel::LuggageLevel, .advance = Advance::OnWin},
    .rightToWin = 3,
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 1, .hapticBefore = VibrationType::Success},
    .loss = {.panel = Panel::Fail, .delay = 1, .isMainLevel = true, .hapticBefore = VibrationType::Fail},
};

}  // namespace kestrow::LuggageAiport
