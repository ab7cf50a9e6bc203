#pragma once

#include <functional>
#include <string_view>

#include "art/model/model.h"

namespace kestrow {

using ModelFunction = std::function<void(Model&)>;

/// Runs `make` the first time that `name` is asked for, and keeps the mesh for the rest of the run. So the
/// name must say everything that the model depends on: "luggage/suitcase/red".
SharedMesh CachedMesh(std::string_view name, const ModelFunction& make);

}  // namespace kestrow
