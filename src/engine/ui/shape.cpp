/*
 * Draws the node's own rect as one box, in its style and colour.
 */
#include "engine/ui/shape.h"

#include "engine/ui/paint/draw_list.h"

namespace kestrow {

void Shape::Paint(DrawList& list) const { list.Box(GetRect().LocalRect(), style, color); }

}  // namespace kestrow
