#pragma once

#include <string>
#include <string_view>

#include "app/scene_set.h"

namespace kestrow {

/// Registers every scene of the game, with the tables' names bound as `set` binds them, and starts it: as
/// usual when `scene` is empty, and otherwise straight into that entry of the catalogue. Throws FatalError,
/// listing the entries, when there is none of that name.
void OpenFirstScene(const std::string& scene, SceneSet set);

/// The name under which the scene last built under that table name is known where no set binds it otherwise:
/// in the second set "airport_jam" is "RescueShooter". Otherwise the name itself.
std::string SceneBuiltAs(std::string_view scene);

}  // namespace kestrow
