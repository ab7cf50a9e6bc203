#pragma once

#include "shell/creation/character_selection.h"

namespace kestrow {

class Scene;

/// Hidden until `StartSelection`, far from the home page's set. The caller wires `mainCamera`.
CharacterSelection& BuildCharacterCreation(Scene& scene);

}  // namespace kestrow
