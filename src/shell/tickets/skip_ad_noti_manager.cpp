/*
 * Shows the notes in turn, restarting the next one's animation and placing it last among its
 * siblings, above the others.
 */
#include "shell/tickets/skip_ad_noti_manager.h"

#include "engine/animation/animator.h"

namespace kestrow {

void SkipAdNotiManager::ShowNoti() {
  const SkipAdNoti& note = *skipAdNotis.at(next_);
  Node& node = note.GetNode().SetActive(true);
  note.animator->Play("idle", {.from = 0});
  node.SetSiblingIndex(node.Parent()->ChildCount());
  next_ = (next_ + 1) % skipAdNotis.size();
}

}  // namespace kestrow
