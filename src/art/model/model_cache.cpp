#include "art/model/model_cache.h"

#include <map>
#include <string>

namespace kestrow {

SharedMesh CachedMesh(std::string_view name, const ModelFunction& make) {
  static std::map<std::string, SharedMesh, std::less<>> meshes;
  if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
  Model model;
  make(model);
  return meshes[std::string(name)] = Share(model.Build());
}

}  // namespace kestrow
