#include "art/model/model_cache.h"

#include <map>
#include <string>

namespace kestrow {
namespace {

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
  static std::map<std::string, SharedMesh, std::less<>> meshes;
  if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
  return meshes[std::string(name)] = Built(make);
}

Node& AddModel(Node& parent, std::string_view name, const ModelFunction& make, const Pose& pose) {
  return AddMesh(parent, name, CachedMesh(name, make), pose);
}

Node& AddUniqueModel(Node& parent, std::string_view name, const ModelFunction& make, const Pose& pose) {
  return AddMesh(parent, name, Built(make), pose);
}

}  // namespace kestrow
