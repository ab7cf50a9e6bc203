#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/model/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

using ModelFunction = std::function<void(Model&)>;

/// Runs `make` the first time that `name` is asked for, and keeps the mesh while anything shows it. So the
/// name must say everything that the model depends on: "luggage/suitcase/red".
SharedMesh CachedMesh(std::string_view name, const ModelFunction& make);
/// The same for a mesh made from others rather than modelled, such as a part cut out of one.
SharedMesh CachedMeshOf(std::string_view name, const std::function<Mesh()>& make);

/// Makes those of `models`, name and function, that are not kept yet on all cores at once, for `CachedMesh`
/// to find: for a scene that would otherwise make many one after another. Each `make` runs on a thread of
/// its own, so it may read only what it holds.
void CacheAtOnce(const std::vector<std::pair<std::string, ModelFunction>>& models);

/// Ends a round, which is a level once its scene has gone. Drops the meshes that nothing holds: keeping
/// every level's meshes for the next time its kind comes round would hold tens of MiB at the home page, and
/// building them again costs a level no more than its first load.
void ForgetIdleMeshes();

/// A new child, named `name`, that shows that cached mesh: `AddModel(street, "Bench", Bench, {.position = {2,
/// 0, 5}})`.
Node& AddModel(Node& parent, std::string_view name, const ModelFunction& make, const Pose& pose = {});

/// The same for a model that is made only once, such as a level's room; its mesh goes when the node does.
Node& AddUniqueModel(Node& parent, std::string_view name, const ModelFunction& make, const Pose& pose = {});

}  // namespace kestrow
