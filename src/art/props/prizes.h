#pragma once

#include "engine/render/texture.h"

/// What winners get, in three grades: 0 is gold, 1 silver and 2 bronze.
namespace kestrow {

inline constexpr int kPrizeGradeCount = 3;

/// An open chest is heaped with coins.
Sprite ChestPicture(int grade, bool open = false);
/// On its ribbon, with a blank face for a number: that lies 0.16 of the picture below its middle.
Sprite MedalPicture(int grade);

}  // namespace kestrow
