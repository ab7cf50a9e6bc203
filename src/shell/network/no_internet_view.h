#pragma once

#include "shell/network/internet_checker.h"

namespace kestrow {

class Scene;

/// The checker with its hidden panel, on a canvas above the splash and the game. For the boot scene too.
InternetChecker& BuildInternetChecker(Scene& scene, float checkDuration = 3);

}  // namespace kestrow
