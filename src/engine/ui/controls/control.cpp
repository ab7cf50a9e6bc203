/*
 * Decides whether a control may respond: a single enabled group that is not interactable, on its
 * node or anywhere above, refuses for it.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/group.h"

namespace kestrow {

bool Control::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const Group* group = node->Get<Group>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

}  // namespace kestrow
