#pragma once

#include "core/persistence/data_model.h"
#include "minigames/airport/sniffer_dog/sniffer_records.h"
#include "minigames/common/level/level_table.h"

namespace kestrow::SnifferDog {

/// What the sniffer dog's end does that another's does not. The counter moves on after a loss too, so a
/// replay brings the next suspect, and it goes back to the first after the last variant.
inline constexpr LevelTable kSnifferDogTable{
    .counter = {.counter = &DataModel::DetectionDogLevelCounter,
                .advance = Advance::OnEither,
                .wrapAt = kVariantCount},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 2, .hapticAfter = VibrationType::Success},
    .loss = {.panel = Panel::Fail,
             .delay = 4,
             .isMainLevel = true,
             .headline = FailNewsTitle::Innocent,
             .radio = RadioFeedback::Negative,
             .hapticAfter = VibrationType::Fail},
};

}  // namespace kestrow::SnifferDog
