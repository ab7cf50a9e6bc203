#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace kestrow::HandSearch {

/// One thing hidden on a body that the hands can find: its name, by text id, and whether it is dangerous.
/// Its trigger collider carries the search's tag.
class SearchObject final : public Component {
 public:
  std::vector<Handle<MeshRenderer>> itemOutline;  ///< Outlined while the hands fill on it.
  std::string ItemName;                           ///< For the records; the name shown is `ItemID`'s text.
  bool isDangerous = false;
  int ItemID = 0;

  std::string GetItemName() const;
  bool GetIsDangerous() const { return isDangerous; }
  void SetOutlined(bool outlined);
};

}  // namespace kestrow::HandSearch
