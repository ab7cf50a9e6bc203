#include "app/scene_catalogue.h"

#include <fmt/format.h>

#include "engine/base/fatal_error.h"
#include "engine/scene/scenes.h"

namespace kestrow {

void RegisterScenes() {}

void OpenFirstScene(const std::string& scene) {
  if (scene.empty()) return;
  if (!Scenes::IsRegistered(scene)) {
    throw FatalError(fmt::format("there is no scene \"{}\"; there are: {}", scene,
                                 fmt::join(Scenes::RegisteredNames(), ", ")));
  }
  Scenes::Load(scene);
}

}  // namespace kestrow
