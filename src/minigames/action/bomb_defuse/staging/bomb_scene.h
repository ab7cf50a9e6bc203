/*
 * Names the bomb-defusing scene and declares the function that fills it.
 */
#pragma once

#include "engine/scene/scene.h"

namespace kestrow::BombDefuseLevel {

inline constexpr std::string_view kBombDefuseScene = "BombDefuse";

void BuildBombDefuseScene(Scene& scene);

}  // namespace kestrow::BombDefuseLevel
