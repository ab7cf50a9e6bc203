#pragma once

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace kestrow::FieldUtils {

/// Null for a node that is not part of a UI.
inline RectTransform* GetLayoutRect(const Node& transform) { return transform.Get<RectTransform>(); }

}  // namespace kestrow::FieldUtils
