#pragma once

#include "core/persistence/data_model.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::Hijack {

/// What the plane hijack's end does that another's does not. A subdued hijacker moves the scenario on at
/// once; a lost fight only when the player continues, so that Continue raises this level's counter and no
/// other's. A plane that goes down moves it on at once too (`kCrash`), so a paid Replay plays the next call.
inline constexpr LevelTable kHijackTable{
    .counter = {.counter = &DataModel::HijackScenarioCounter, .advance = Advance::OnWinOrContinue},
    .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
    .win = {.panel = Panel::Success, .delay = 3, .radio = RadioFeedback::Positive},
    .loss = {.panel = Panel::Fail, .delay = 1, .isMainLevel = true, .headline = FailNewsTitle::Injury},
    // Low on the caller's half, where the answers were: at the top they covered the officer's cap.
    .radioBelowTop = 1600,
};

/// The plane lost in the call: the fail panel after 2 s under the hijacker's headline, asking nothing.
inline const EndOptions kCrash{
    .showDelay = 2, .headline = FailNewsTitle::Hijacker, .advance = Advance::OnEither};

}  // namespace kestrow::Hijack
