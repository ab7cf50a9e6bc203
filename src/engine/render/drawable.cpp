#include "engine/render/drawable.h"

#include <unordered_map>

#include "engine/base/guard.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// The drawables under a root, active or not, in the order in which a walk of the tree meets them. A level
/// holds thousands of nodes, most of which draw nothing, and walking them all every frame cost more than
/// asking each drawable whether it is active; the list holds until a component or a node comes or goes.
/// A copy, since drawing one may change the tree.
std::vector<Drawable*> DrawablesUnder(Node& root) {
  struct Found {
    std::uint64_t treeVersion;
    std::vector<Drawable*> drawables;
  };
  static std::unordered_map<const Node*, Found> found;
  const std::uint64_t now = Node::TreeVersion();
  if (const auto kept = found.find(&root); kept != found.end() && kept->second.treeVersion == now)
    return kept->second.drawables;
  // Any change anywhere makes every list out of date, so none is kept past it.
  std::erase_if(found, [now](const auto& entry) { return entry.second.treeVersion != now; });
  Found& made = found[&root];
  made = {now, root.FindAll<Drawable>(Among::All)};
  return made.drawables;
}

void Add(Drawable& drawable, const View& view, WorldList& list, std::uint32_t layers) {
  if (!drawable.IsEnabled() || !(layers >> drawable.GetNode().layer & 1)) return;
  Guard("drawing", &drawable, [&] { drawable.AddTo(list, view); });
}

}  // namespace

void GatherDrawables(Node& root, const View& view, WorldList& list, std::uint32_t layers) {
  // Below an active root, a node is active exactly when every node between them is switched on.
  if (!root.IsActive()) {
    for (Drawable* drawable : root.FindAll<Drawable>()) Add(*drawable, view, list, layers);
    return;
  }
  for (Drawable* drawable : DrawablesUnder(root)) {
    if (drawable->GetNode().IsActive()) Add(*drawable, view, list, layers);
  }
}

}  // namespace kestrow
