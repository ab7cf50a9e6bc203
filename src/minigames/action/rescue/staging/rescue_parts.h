#pragma once

#include "minigames/action/rescue/staging/rescue_looks.h"

// The working parts of a rescue level, made, sized from its records and wired, before any of its looks: the
// scene dresses them, and the tests of the rules play them as they are.
namespace kestrow::Rescue {

/// Under `root`, which takes the level's root component. With `tutorial` the practice stand stands in for
/// the levels: one level with no bots, on the tutorial's path, and its three dummies.
RescueBuild AddRescueParts(Node& root, const RescueRecords& records, bool tutorial = false,
                           const RescueLooks& looks = {});

}  // namespace kestrow::Rescue
