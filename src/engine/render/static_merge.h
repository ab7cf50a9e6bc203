#pragma once

#include "engine/scene/component.h"

namespace kestrow {

/// Keeps its node, and all below it, out of the merging of anything above: a flag, the surface of a belt.
class Unmerged final : public Component {};

/// Replaces the mesh renderers under `root` by a few large ones, each holding one material within one patch
/// of ground, so that a whole set takes a handful of draw calls and what is out of sight is still left out.
///
/// Call it once the set is built. The nodes stay, with their other components, and `root` as a whole can
/// still be moved or hidden; anything that moves or changes by itself belongs outside it, or is marked
/// `Unmerged`. Renderers that are hidden, skinned, outlined or see-through are left as they are. The large
/// ones are only drawn: their meshes hold no vertices for anything else to read, and a set merged before
/// stays as it is when a larger one round it is merged.
void MergeStatic(Node& root);

}  // namespace kestrow
