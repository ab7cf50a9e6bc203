/*
 * Wraps loading, unloading and switching of scenes as streams, so that nothing happens before
 * Subscribe. Loading and unloading complete from the operation's `completed` event, whereas
 * switching roots completes within Subscribe. What the work throws before it returns is caught by
 * Stream::Subscribe and becomes a failed task.
 */
#include "core/util/loading/scene_utils.h"

#include "engine/scene/scenes.h"

namespace kestrow::SceneUtils {
namespace {

Stream<> SwitchRoots(std::string sceneName, bool active) {
  return Stream<>([=](const auto& subscriber) {
    const Scene* scene = Scenes::Named(sceneName);
    if (!scene) throw std::runtime_error("Scene " + sceneName + " is not loaded");
    for (Node* root : scene->Roots()) root->SetActive(active);
    subscriber.Complete();
  });
}

}  // namespace

Stream<> LoadSceneAsync(std::string sceneName) {
  return Stream<>([sceneName](const auto& subscriber) {
    const std::shared_ptr<SceneOperation> load = Scenes::Load(sceneName);
    // The listener belongs to the operation, so it must not own it in turn.
    load->completed.Add([sceneName, subscriber, &scene = load->scene] {
      if (scene) return subscriber.Complete();
      subscriber.Fail(std::make_exception_ptr(std::runtime_error("Failed to load scene " + sceneName)));
    });
  });
}

Stream<> UnloadSceneAsync(std::string sceneName) {
  return Stream<>([sceneName](const auto& subscriber) {
    // An unknown name has to fail here, since the listener below can only report success.
    if (!Scenes::Named(sceneName)) throw std::runtime_error("Failed to unload scene " + sceneName);
    Scenes::Unload(sceneName)->completed.Add([subscriber] { subscriber.Complete(); });
  });
}

Stream<> ActivateSceneAsync(std::string sceneName) { return SwitchRoots(std::move(sceneName), true); }
Stream<> DeactivateSceneAsync(std::string sceneName) { return SwitchRoots(std::move(sceneName), false); }

}  // namespace kestrow::SceneUtils
