#pragma once

#include "art/clips/clip_book.h"
#include "art/people/figure.h"
#include "minigames/common/take_downs.h"

namespace kestrow {

/// The player's officer and two colleagues, hidden, for a passenger who stands at `spot` and faces the camera
/// along its +z. They come from the sides and from behind, so keep the floor clear for 3 units to either side
/// and 2 behind.
ArrestAnimationController& AddTakeDowns(Node& parent, const Pose& spot, Camera& camera,
                                        const TakeDownOptions& options = {});

/// Gives a figure the states that a take-down plays, after the level's own names for clips of the library.
void PrepareForTakeDowns(Figure& passenger, const std::vector<StateClip>& ownNames = {});

}  // namespace kestrow
