/*
 * Opens, loads and closes the scenes of the current world. Load and Unload queue a Request and
 * return the operation it shares with the caller; ServeRequests later carries it out and fires
 * `completed`. Open does its work inside the call, but both ways of opening end in Activate, which
 * wakes the finished scene. Close moves a scene from `open_` to `graveyard_`, which keeps its
 * memory alive for code that is still running in it.
 */
#include "engine/scene/scenes.h"

#include "engine/frame/time.h"

namespace kestrow {

Scene::Scene(std::string name, SceneKind kind) : kind_(kind), top_(new Node(std::move(name), *this)) {
  // Marks the tree as under construction until Activate clears this, so nodes added by a builder
  // stay asleep.
  top_->building_ = true;
}

Scenes::Scenes() { Activate(std::make_unique<Scene>("Lasting", SceneKind::Lasting)); }

void Scenes::Register(std::string name, SceneBuilder builder) {
  Current().catalogue_[std::move(name)] = std::move(builder);
}

bool Scenes::IsRegistered(std::string_view name) { return Current().catalogue_.contains(name); }

std::vector<std::string> Scenes::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& entry : Current().catalogue_) names.push_back(entry.first);
  return names;
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string name, LoadMode mode) {
  return Current().requests_.emplace_back(Request{.toLoad = std::move(name), .mode = mode}).operation;
}

std::shared_ptr<SceneOperation> Scenes::Unload(Handle<Scene> scene) {
  const Request& request = Current().requests_.emplace_back();
  request.operation->scene = scene;
  return request.operation;
}

Scene& Scenes::Open(std::string name, const SceneBuilder& builder, SceneKind kind) {
  auto scene = std::make_unique<Scene>(std::move(name), kind);
  if (builder) builder(*scene);
  return Current().Activate(std::move(scene));
}

// The constructor opens the lasting scene before any other, which is why it is found at the front.
void Scenes::KeepAcrossScenes(Node& node) { node.SetParent(Current().open_.front()->Top()); }

// The list is a copy, so a caller may close scenes while walking it.
std::vector<Scene*> Scenes::All() {
  std::vector<Scene*> scenes;
  for (const auto& scene : Current().open_) scenes.push_back(scene.get());
  return scenes;
}

Scene* Scenes::Named(std::string_view name) {
  for (Scene* scene : All()) {
    if (scene->Name() == name) return scene;
  }
  return nullptr;
}

Node* Scenes::FindNamed(std::string_view name, Among among) {
  for (const Scene* scene : All()) {
    // The top node has no parent and bears the scene's name. Without the first test, a search for
    // that name could return it.
    const auto matches = [name](const Node& node) { return node.parent_ && node.name == name; };
    if (Node* found = scene->Top().FindFirst(matches, among)) return found;
  }
  return nullptr;
}

Node* Scenes::FindTagged(std::string_view tag, Among among) {
  for (const Scene* scene : All()) {
    if (Node* found = scene->Top().FindTagged(tag, among)) return found;
  }
  return nullptr;
}

void Scenes::ServeRequests(std::vector<Request> due) {
  for (Request& request : due) {
    SceneOperation& operation = *request.operation;
    if (request.toLoad.empty()) {
      if (operation.scene) Close(*operation.scene);
    } else if (!ServeLoad(request)) {
      // Goes back with the scene it has built, so the next attempt doesn't build it again. `due`
      // is a separate list, so this does not disturb the loop.
      requests_.push_back(std::move(request));
      continue;
    }
    // Set before firing, so that handlers see a finished operation.
    operation.isDone = true;
    operation.progress = 1;
    operation.completed.Fire();
  }
}

bool Scenes::IsLoadFrame() { return Current().lastLoadFrame_ == Time::Frame(); }

// May be called over several frames for one request: `built` remembers that the building is done
// while activation is held back. A failed build leaves it null, and the request then completes
// with no scene.
bool Scenes::ServeLoad(Request& request) {
  if (!request.built) {
    const auto build = [&] { request.built = BuildRegistered(request.toLoad); };
    whileBuilding_ ? whileBuilding_(build) : build();
    lastLoadFrame_ = Time::Frame();
  }
  if (!request.built) return true;
  request.operation->progress = 0.9f;
  if (!request.operation->allowActivation) return false;

  // The new scene is not in `open_` yet, so it isn't closed here. Overlays and the lasting scene
  // stay open even with LoadMode::Alone.
  for (Scene* scene : All()) {
    if (request.mode == LoadMode::Alone && scene->Kind() == SceneKind::Game) Close(*scene);
  }
  request.operation->scene = Activate(std::move(request.built));
  lastLoadFrame_ = Time::Frame();
  loaded.Fire(*request.operation->scene);
  return true;
}

// Whatever goes wrong, an unknown name included, is reported here and turned into null, so one bad
// scene doesn't stop the other requests.
std::unique_ptr<Scene> Scenes::BuildRegistered(const std::string& name) {
  auto scene = std::make_unique<Scene>(name, SceneKind::Game);
  try {
    if (!catalogue_.contains(name)) throw std::invalid_argument("there is no such scene");
    catalogue_.at(name)(*scene);
    return scene;
  } catch (...) {
    ReportException("the building", scene.get());
    return nullptr;
  }
}

// The scene is listed and counted before it wakes, so its first hooks already find it through
// All() and see the right IsGameSuspended().
Scene& Scenes::Activate(std::unique_ptr<Scene> built) {
  Scene& scene = *open_.emplace_back(std::move(built));
  overlays_ += scene.Kind() == SceneKind::Overlay;
  scene.top_->building_ = false;
  scene.top_->UpdateActive();
  return scene;
}

void Scenes::Close(Scene& scene) {
  scene.top_->DestroyNow();
  scene.Retire();
  overlays_ -= scene.Kind() == SceneKind::Overlay;
  // Looked up only now, since last hooks may have opened scenes and shifted or reallocated
  // `open_`.
  const auto place = std::ranges::find(open_, &scene, &std::unique_ptr<Scene>::get);
  graveyard_.push_back(std::move(*place));
  open_.erase(place);
}

// Closes from the back, so the lasting scene goes last, and tests again after each one in case a
// hook has opened another.
void Scenes::CloseAll() {
  while (!open_.empty()) Close(*open_.back());
  requests_.clear();
  graveyard_.clear();
}

// Components go before nodes. Handles that no longer lead to an object are skipped. A component
// doomed during the second loop waits for the next call.
void Scenes::DestroyDoomed() {
  // By index: a last hook may doom more.
  for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
    if (Component* component = doomedComponents_[i].Get()) component->RemoveNow();
  }
  doomedComponents_.clear();
  for (std::size_t i = 0; i < doomedNodes_.size(); ++i) {
    if (Node* node = doomedNodes_[i].Get()) node->DestroyNow();
  }
  doomedNodes_.clear();
}

}  // namespace kestrow
