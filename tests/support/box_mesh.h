#pragma once

#include "engine/render/mesh.h"

namespace kestrow {

/// A box two units wide about the origin, four vertices a face, each face its own colour.
Mesh BoxMesh();

}  // namespace kestrow
