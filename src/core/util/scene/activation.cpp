/*
 * Switches nodes on and off by index, by parent or by prepared lists, and logs such switches.
 */
#include "core/util/scene/activation.h"

#include "engine/base/log.h"

namespace kestrow {

void SenkHelper::OpenOne(const std::vector<Handle<Node>>& arr, int index) {
  for (int i = 0; i < std::ssize(arr); ++i) arr[i]->SetActive(i == index);
}

void SenkHelper::OpenArray(const std::vector<Handle<Node>>& arr, const std::vector<int>& indexes) {
  OpenOne(arr, -1);
  // A bad index throws only when reached: {0, 9} on three nodes hides all, shows the first and
  // then throws.
  for (const int index : indexes) arr.at(index)->SetActive(true);
}

void QivUtils::SetChildrenStatus(Node& parent, bool isActive) {
  for (Node* child : parent.Children()) child->SetActive(isActive);
}

void SetMainPageObjects::SetMainPageObjectsMethod() {
  for (const Handle<Node>& node : shouldActive) node->SetActive(true);
  for (const Handle<Node>& node : shouldPassive) node->SetActive(false);
}

// Both lines go out at error level, although a switch is no failure.
void EnableDisableCheck::OnEnable() { Log::Error("{} Enabled", GetNode().name); }
void EnableDisableCheck::OnDisable() { Log::Error("{} Disabled", GetNode().name); }

}  // namespace kestrow
