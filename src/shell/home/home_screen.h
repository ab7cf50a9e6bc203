#pragma once

#include "shell/home/home_slots.h"

namespace kestrow {

/// The whole home screen with the main camera, ready for the features. Its layout starts hidden.
HomeSlots BuildHome(Scene& scene);

}  // namespace kestrow
