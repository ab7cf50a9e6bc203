#pragma once

#include "minigames/common/input/swipe_detector.h"

namespace kestrow::CopPatrol {

// The chase's swipes are the kit's, under the names that the street patrol gives them.
using kestrow::SwipeDetector;
using kestrow::SwiperDir;

}  // namespace kestrow::CopPatrol
