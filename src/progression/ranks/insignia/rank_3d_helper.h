#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrow {

/// On an officer who carries every insignia on both sides: shows the pair of the saved rank.
class Rank3DHelper final : public Component {
 public:
  std::vector<Handle<Node>> parentL, parentR;  ///< The arm's holder, then the shoulder's.
  std::vector<Handle<Node>> itemsL, itemsR;    ///< By rank.

  void ApplyValue();
  void CloseSelected(bool left, bool right);
  Node& GetItemR(int index) const { return *itemsR.at(index); }

 private:
  void OnEnable() override;
};

}  // namespace kestrow
