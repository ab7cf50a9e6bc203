#pragma once

#include "engine/ui/placement.h"
#include "liveops/wheel/spinner_wheel.h"

namespace kestrow {

/// The fairground wheel on its stand, with lights, pin and sounds. It is 940 units across, and the stand
/// reaches 600 below `at`.
LuckySpinnerWheel& AddLuckyWheel(Node& parent, Vec2 at);

/// The same wheel in small, for the home button.
Sprite LuckyWheelPicture();

/// By `SpinnerRewardType`.
std::array<Sprite, kSpinnerRewardTypeCount> SpinnerRewardPictures();

}  // namespace kestrow
