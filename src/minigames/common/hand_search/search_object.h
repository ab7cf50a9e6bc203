#pragma once

#include <string>
#include <vector>

#include "art/items/items.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow::HandSearch {

/// One thing hidden on a body that the hands can find: an item of the catalogue, whose name is shown and
/// whose harm decides the label's colour. Its trigger collider, on the same node, carries the search's tag.
class SearchObject final : public Component {
 public:
  const items::Item* item = nullptr;
  std::vector<Handle<MeshRenderer>> itemOutline;  ///< Outlined while the hands fill on it.

  /// Empty, and harmless, for a thing authored without an item.
  std::string GetItemName() const;
  bool GetIsDangerous() const;
  void SetOutlined(bool outlined);
};

}  // namespace kestrow::HandSearch
