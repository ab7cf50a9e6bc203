#pragma once

#include "art/people/outfit.h"
#include "engine/render/mesh.h"

namespace kestrow {

/// The whole dressed person but for the face, skinned to the skeleton. Cached by the outfit's id.
SharedMesh BodyMesh(const Outfit& outfit);
/// The same person as seen from afar, face included.
SharedMesh CrowdMesh(const Outfit& outfit);

}  // namespace kestrow
