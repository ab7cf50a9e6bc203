/*
 * Carries changes of a node's active state, and its destruction, through its subtree. Flags change
 * first; hooks then run over a list collected beforehand, with each component checking anew
 * whether its hook is due. Removed components and nodes go to the graveyard rather than being
 * deleted on the spot, which keeps the raw pointers in those lists usable.
 */
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace kestrow {

Component& Node::Attach(std::unique_ptr<Component> owned) {
  if (dying_) throw std::logic_error("added a component to the destroyed node " + name);
  Component& component = *components_.emplace_back(std::move(owned));
  component.node_ = this;
  ++treeVersion_;
  component.OnAttach();
  // On an inactive node this and the next call do nothing, and a later UpdateActive makes up for
  // them.
  component.CreateIfDue();
  component.UpdateRunning();
  return component;
}

void Node::Release(Component& component) {
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  Scenes::Current().graveyard_.push_back(std::move(*place));
  components_.erase(place);
  ++treeVersion_;
}

Node& Node::SetActive(bool active) {
  activeSelf_ = active;
  UpdateActive();
  return *this;
}

// The flags settle before any hook runs, and every OnCreate comes before any OnEnable.
void Node::UpdateActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->HideIfDue();
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->UpdateRunning();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !building_ && !dying_ && (!parent_ || parent_->active_);
  // Unchanged here means unchanged below: a child with activeSelf_ false stays off when its parent
  // turns on, and its subtree is skipped.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) {
    // Done along with the flags, so a hook that switches the node back on cannot revive its old
    // routines.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(affected);
}

bool Node::IsSuspended() const { return Scenes::IsGameSuspended() && scene_->Kind() != SceneKind::Overlay; }

void Node::Destroy() { Scenes::Current().doomedNodes_.push_back(this); }

void Node::DestroyNow() {
  if (dying_) return;
  // Hooks run while the whole subtree is still alive; marking it first stops them rearranging it.
  const std::vector<Node*> nodes = Subtree(Among::All);
  const std::vector<Component*> components = FindAll<Component>(Among::All);
  for (Node* node : nodes) node->dying_ = true;
  // With dying_ set the node works out as inactive: what was active gets OnHide and then OnDisable
  // here, before the OnDestroy calls below.
  UpdateActive();
  for (Component* component : components) component->RunLastHooks();

  for (Component* component : components) component->Retire();
  for (Node* node : nodes) node->Retire();
  if (parent_) Scenes::Current().graveyard_.push_back(Detach());
  parent_ = nullptr;
  ++treeVersion_;
  MarkMoved();  // What is left of it stands alone now.
}

}  // namespace kestrow
