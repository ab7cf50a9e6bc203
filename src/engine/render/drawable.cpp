#include "engine/render/drawable.h"

#include "engine/base/guard.h"
#include "engine/scene/node.h"

namespace kestrow {

void GatherDrawables(Node& root, const View& view, WorldList& list, std::uint32_t layers) {
  for (Drawable* drawable : root.FindAll<Drawable>()) {
    if (!drawable->IsEnabled() || !(layers >> drawable->GetNode().layer & 1)) continue;
    Guard("drawing", drawable, [&] { drawable->AddTo(list, view); });
  }
}

}  // namespace kestrow
