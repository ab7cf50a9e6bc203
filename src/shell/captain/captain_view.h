/*
 * Builds the captain's hidden stage and returns the controller that runs him.
 */
#pragma once

#include "shell/captain/captain_controller.h"

namespace kestrow {

CaptainController& BuildCaptain(Scene& scene);

}  // namespace kestrow
