#pragma once

#include <map>

#include "engine/base/current.h"
#include "engine/scene/scene.h"

namespace kestrow {

enum class LoadMode { Additive, Alone };

/// A load or unload on its way. It completes at the start of a later frame, never inside the call.
struct SceneOperation {
  /// Fires after a loaded scene's OnCreate and OnEnable hooks, or after an unloaded one's last hooks.
  /// It fires for a load that failed too; `scene` is then empty.
  Event<> completed;
  /// Clear it to hold a load back: the scene is built but stays asleep, and progress stays at 0.9.
  bool allowActivation = true;
  bool isDone = false;
  float progress = 0;
  Handle<Scene> scene;
};

/// The world: the scenes that are open, and the catalogue of those that can be loaded by name.
class Scenes : public CurrentInstance<Scenes> {
 public:
  Scenes();

  static void Register(std::string name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);
  static std::vector<std::string> RegisteredNames();

  static std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode = LoadMode::Additive);
  /// The scene lives on until the operation completes. Unloading what is not open just completes.
  static std::shared_ptr<SceneOperation> Unload(Handle<Scene> scene);
  static std::shared_ptr<SceneOperation> Unload(std::string_view name) { return Unload(Named(name)); }
  /// Builds and activates a scene inside the call: for overlays, tools and tests.
  static Scene& Open(std::string name, const SceneBuilder& builder = {}, SceneKind kind = SceneKind::Game);

  /// Makes the node a root that no unload touches.
  static void KeepAcrossScenes(Node& node);

  /// In the order of opening, after the lasting scene.
  static std::vector<Scene*> All();
  static Scene* Named(std::string_view name);
  /// True while a system overlay is open.
  static bool IsGameSuspended() { return Current().overlays_ > 0; }
  /// Whether this frame has built a scene that `Load` asked for, or woken one: such a frame has spent its
  /// time.
  static bool IsLoadFrame();

  /// Fires for every scene that `Load` has opened, ahead of its operation's `completed`.
  Event<Scene&> loaded;

  // Searches of every open scene, in hierarchy order.
  static Node* FindNamed(std::string_view name, Among among = Among::Active);
  static Node* FindTagged(std::string_view tag, Among among = Among::Active);

  template <class T>
  static T* Find(Among among = Among::Active) {
    for (const Scene* scene : All()) {
      if (T* found = scene->Top().Find<T>(among)) return found;
    }
    return nullptr;
  }

  template <class T>
  static std::vector<T*> FindAll(Among among = Among::Active) {
    std::vector<T*> all;
    for (const Scene* scene : All()) {
      for (T* found : scene->Top().FindAll<T>(among)) all.push_back(found);
    }
    return all;
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  struct Request {
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    std::string toLoad;  ///< Empty for an unload.
    LoadMode mode = LoadMode::Additive;
    std::unique_ptr<Scene> built;
  };

  void ServeRequests(std::vector<Request> due);
  /// Returns false while the load is held back.
  bool ServeLoad(Request& request);
  std::unique_ptr<Scene> BuildRegistered(const std::string& name);
  Scene& Activate(std::unique_ptr<Scene> scene);
  void Close(Scene& scene);
  void CloseAll();
  void DestroyDoomed();

  std::map<std::string, SceneBuilder, std::less<>> catalogue_;
  std::vector<std::unique_ptr<Scene>> open_;
  std::vector<Request> requests_;
  int overlays_ = 0;
  std::int64_t lastLoadFrame_ = -1;
  /// Runs a build, which needs no GL, so that the engine can let the renderer use the time.
  std::function<void(const std::function<void()>&)> whileBuilding_;

  std::vector<Handle<Node>> doomedNodes_;
  std::vector<Handle<Component>> doomedComponents_;
  /// Destroyed, but kept in memory until the frame ends: their code may still be on the call stack.
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace kestrow
