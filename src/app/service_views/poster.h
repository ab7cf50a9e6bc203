#pragma once

namespace kestrow {

class MeshRenderer;

/// Puts one of the game's own posters in the place of a billboard's blank surface.
void PastePoster(MeshRenderer& surface);

}  // namespace kestrow
