#pragma once

#include "minigames/action/rescue/staging/rescue_looks.h"

// How the rescue shooter's people and guns look: the gunmen, who fall limp; the officer who walks in; the
// gloved arms that hold the gun in first person; and the flash and the chips, splinters, sparks and splashes
// where bullets strike.
namespace kestrow::Rescue {

RescueLooks ShooterLooks();

}  // namespace kestrow::Rescue
