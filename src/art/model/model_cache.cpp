/*
 * Keeps finished meshes in one map by name, so that a model is built once and shared by the nodes
 * that show it. The map has no lock: CacheAtOnce builds on many threads but reads and fills the
 * map outside them.
 */
#include "art/model/model_cache.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/base/all_cores.h"

namespace kestrow {
namespace {

std::map<std::string, SharedMesh, std::less<>>& Meshes() {
  static std::map<std::string, SharedMesh, std::less<>> meshes;
  return meshes;
}

SharedMesh Built(const ModelFunction& make) {
  Model model;
  make(model);
  return Share(model.Build());
}

Node& AddMesh(Node& parent, std::string_view name, SharedMesh mesh, const Pose& pose) {
  return parent.AddChild(std::string(name), pose).Add<MeshRenderer>(std::move(mesh)).GetNode();
}

}  // namespace

SharedMesh CachedMesh(std::string_view name, const ModelFunction& make) {
  auto found = Meshes().find(name);
  if (found == Meshes().end()) found = Meshes().emplace(name, Built(make)).first;
  return found->second;
}

SharedMesh CachedMeshOf(std::string_view name, const std::function<Mesh()>& make) {
  auto found = Meshes().find(name);
  if (found == Meshes().end()) found = Meshes().emplace(name, Share(make())).first;
  return found->second;
}

void CacheAtOnce(const std::vector<std::pair<std::string, ModelFunction>>& models) {
  std::vector<const std::pair<std::string, ModelFunction>*> missing;
  for (const auto& model : models) {
    // Without this check a name listed twice would be built twice, and the second mesh thrown away
    // by `emplace`.
    const bool asked =
        std::ranges::any_of(missing, [&](const auto* other) { return other->first == model.first; });
    if (!asked && !Meshes().contains(model.first)) missing.push_back(&model);
  }
  std::vector<SharedMesh> built(missing.size());
  // Each job writes only its own place in `built`, which has its full size beforehand, so the jobs
  // need no lock.
  OnAllCores(missing.size(), [&](std::size_t i) { built[i] = Built(missing[i]->second); });
  for (std::size_t i = 0; i < missing.size(); ++i) Meshes().emplace(missing[i]->first, std::move(built[i]));
}

void ForgetIdleMeshes() {
  // A count of 1 means that only the map still holds the mesh, so the nodes showing it must be
  // gone before this call.
  std::erase_if(Meshes(), [](const auto& each) { return each.second.use_count() == 1; });
}

Node& AddModel(Node& parent, std::string_view name, const ModelFunction& make, const Pose& pose) {
  return AddMesh(parent, name, CachedMesh(name, make), pose);
}

Node& AddUniqueModel(Node& parent, std::string_view name, const ModelFunction& make, const Pose& pose) {
  // Skips the map, so the name only labels the node and may be used again for a different model.
  return AddMesh(parent, name, Built(make), pose);
}

}  // namespace kestrow
