/*
 * Keeps the tree that scenes are made of. A parent owns its children through `children_`, while a
 * child points back with a plain `parent_`, so moving a node means moving its unique_ptr from one
 * vector to another. Searches and Subtree walk depth first, a parent before its children and
 * siblings in order, and hand out pointers that own nothing.
 */
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace kestrow {

Node& Node::AddChild(std::string childName, const Pose& pose) {
  if (dying_) throw std::logic_error("added " + childName + " to the destroyed node " + name);
  Node& child = *children_.emplace_back(new Node(std::move(childName), *scene_));
  child.parent_ = this;
  child.layer = layer;
  child.active_ = active_;
  return child.SetLocalPose(pose);
}

// The child is held inactive and marked as building while `build` fills it in. UpdateActive then
// settles its state once, with the whole subtree in place.
Node& Node::Spawn(std::string childName, const NodeTemplate& build) {
  Node& child = AddChild(std::move(childName));
  child.active_ = false;
  child.building_ = true;
  build(child);
  child.building_ = false;
  child.UpdateActive();
  return child;
}

void Node::SetParent(Node* parent, Keep keep) {
  Node& target = parent ? *parent : *scene_->top_;
  if (dying_ || &target == parent_) return;
  // IsWithin counts the node itself, so this refuses a node as its own parent as well as its
  // descendants. Either would make a cycle in which the subtree owns itself.
  if (target.dying_ || target.IsWithin(*this))
    throw std::logic_error("cannot put " + Path() + " under " + target.Path());

  // Read before the move, while the old parent still determines them.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();
  // Detach finds the node through the old `parent_`, so that pointer may change only afterwards.
  target.children_.push_back(Detach());
  parent_ = &target;
  for (Node* node : Subtree(Among::All)) node->scene_ = target.scene_;
  MarkMoved();
  if (keep == Keep::WorldPose) {
    const Vec3 above = target.Scale();
    SetPosition(position).SetRotation(rotation);
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent is flat on
    // some axis there is no such quotient, and the local scale stays as it was.
    if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
  }
  for (const auto& component : components_) component->OnReparent(keep);
  UpdateActive();
}

// Needs a parent, and leaves `parent_` pointing at it: SetSiblingIndex puts the node back there,
// and SetParent overwrites it. Dropping the result would destroy the node.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  ++treeVersion_;
  return self;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> nodes;
  for (const auto& child : children_) nodes.push_back(child.get());
  return nodes;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  if (dying_) return;
  std::unique_ptr<Node> self = Detach();
  // ChildCount no longer includes this node. Among A, B, C, D, moving A to 2 gives B, C, A, D, and
  // moving it to 9 is clamped to 3, the end.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()),
                            std::move(self));
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

std::vector<Node*> Node::Subtree(Among among) {
  std::vector<Node*> nodes;
  Collect(nodes, among);
  return nodes;
}

// The starting node is included even if inactive. Without Among::All, an inactive child is left
// out together with everything below it.
void Node::Collect(std::vector<Node*>& nodes, Among among) {
  nodes.push_back(this);
  for (const auto& child : children_) {
    if (among == Among::All || child->activeSelf_) child->Collect(nodes, among);
  }
}

Node* Node::FindFirst(const std::function<bool(const Node&)>& matches, Among among) {
  if (matches(*this)) return this;
  for (const auto& child : children_) {
    if (among == Among::Active && !child->activeSelf_) continue;
    if (Node* found = child->FindFirst(matches, among)) return found;
  }
  return nullptr;
}

Node* Node::FindNamed(std::string_view wanted, Among among) {
  return FindFirst([wanted](const Node& node) { return node.name == wanted; }, among);
}

Node* Node::FindTagged(std::string_view wanted, Among among) {
  return FindFirst([wanted](const Node& node) { return node.tag == wanted; }, among);
}

Node& Node::Named(std::string_view wanted) {
  Node* found = FindNamed(wanted);
  if (!found) throw std::logic_error("no node \"" + std::string(wanted) + "\" under " + Path());
  return *found;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error("no " + TypeName(type) + " on " + Path());
}

}  // namespace kestrow
