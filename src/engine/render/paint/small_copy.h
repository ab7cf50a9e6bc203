#pragma once

#include "engine/render/paint/surface.h"

namespace kestrow {

/// The mesh as it is drawn where its box's diagonal spans `share` of the picture's height: itself, or a copy
/// in fewer triangles that looks the same there. Each copy is made the first time that it is needed.
const PreparedMesh& SeenAtShare(PreparedMesh& mesh, float share);

/// The same model with its vertices gathered into cells, `cellsAcross` of them along the diagonal of its box:
/// each cell's vertices of one colour and about one facing become one at their middle, and the triangles
/// that then span nothing go. Slots, bones and bounds are kept; a copy's pieces keep their whole one's
/// shadow.
PreparedMesh SmallCopy(PreparedMesh& mesh, int cellsAcross);

}  // namespace kestrow
