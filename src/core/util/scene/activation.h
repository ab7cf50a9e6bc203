#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kestrow {
namespace SenkHelper {

/// Shows that one node and hides the others; an index outside the list, such as -1, hides all.
void OpenOne(const std::vector<Handle<Node>>& arr, int index);
/// Hides all, then shows those listed. Throws for an index outside the list.
void OpenArray(const std::vector<Handle<Node>>& arr, const std::vector<int>& indexes);

}  // namespace SenkHelper

namespace QivUtils {

void SetChildrenStatus(Node& parent, bool isActive);

}  // namespace QivUtils

/// Switches two sets of nodes in one call, for a button or a clip event.
class SetMainPageObjects : public Component {
 public:
  std::vector<Handle<Node>> shouldActive;
  std::vector<Handle<Node>> shouldPassive;  ///< A node in both sets ends up hidden.

  void SetMainPageObjectsMethod();
};

/// Logs each time that its node is switched, for finding out who does it.
class EnableDisableCheck : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kestrow
