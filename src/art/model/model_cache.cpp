#include "art/model/model_cache.h"

#include <map>
#include <string>

namespace kestrow {
namespace {

/// Longer than it takes for a level type to come round again.
constexpr int kMostIdleRounds = 12;

struct Entry {
  SharedMesh mesh;
  int idleRounds = 0;
};

std::map<std::string, Entry, std::less<>>& Meshes() {
  static std::map<std::string, Entry, std::less<>> meshes;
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
  if (found == Meshes().end()) found = Meshes().emplace(name, Entry{Built(make)}).first;
  found->second.idleRounds = 0;
  return found->second.mesh;
}

void ForgetIdleMeshes() {
  for (auto& [name, entry] : Meshes())
    entry.idleRounds = entry.mesh.use_count() > 1 ? 0 : entry.idleRounds + 1;
  std::erase_if(Meshes(), [](const auto& each) { return each.second.idleRounds > kMostIdleRounds; });
}

Node& AddModel(Node& parent, std::string_view name, const ModelFunction& make, const Pose& pose) {
  return AddMesh(parent, name, CachedMesh(name, make), pose);
}

Node& AddUniqueModel(Node& parent, std::string_view name, const ModelFunction& make, const Pose& pose) {
  return AddMesh(parent, name, Built(make), pose);
}

}  // namespace kestrow
