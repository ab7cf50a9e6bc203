/*
 * Copies local poses from one node tree to another, matching nodes by name, and builds two-bone IK
 * under the rigs of other figures in the same way. The IK copy runs each pattern over each human:
 * it finds or makes the constraint's node, points it at that human's bones, then places target and
 * hint below it.
 */
#include "art/people/rig_tools.h"

#include <deque>

namespace kestrow {
namespace {

void CopyLocalPose(const Node& from, Node& to) {
  to.SetLocalPosition(from.LocalPosition()).SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
}

/// Below `under`, not `under` itself.
Node* DescendantNamed(Node& under, std::string_view name) {
  // Starts from the children because FindNamed also considers the node it is called on.
  for (Node* child : under.Children()) {
    if (Node* found = child->FindNamed(name, Among::All)) return found;
  }
  return nullptr;
}

}  // namespace

void TransformSetter::CopyFlagged(const Node& from, Node& to) const {
  if (setPosition) to.SetLocalPosition(from.LocalPosition());
  if (setRotation) to.SetLocalRotation(from.LocalRotation());
  if (setScale) to.SetLocalScale(from.LocalScale());
}

void TransformSetter::SetSelectedOptions() const {
  std::vector<Node*> targets;
  for (const Handle<Node>& target : subTransforms) {
    CopyFlagged(*mainTransform, *target);
    targets.push_back(target.Get());
  }
  if (!setChildrens) return;
  for (const Node* child : mainTransform->Children()) SetChildren(*child, targets);
}

// The matches for one child become the targets for its own children, so a grandchild is looked for
// only below nodes that matched its parent. A target without a match simply drops out of that
// branch.
void TransformSetter::SetChildren(const Node& mainChild, const std::vector<Node*>& targets) const {
  std::vector<Node*> matches;
  for (Node* target : targets) {
    if (Node* match = FindChildren(*target, mainChild.name)) matches.push_back(match);
  }
  for (const Node* grandchild : mainChild.Children()) SetChildren(*grandchild, matches);
  for (Node* match : matches) CopyFlagged(mainChild, *match);
}

Node* TransformSetter::FindChildren(Node& parent, std::string_view searchName) {
  return parent.FindNamed(searchName, Among::Active);
}

void PirkaRigSetter::CopyTwoBonePattern() const {
  for (const PirkaBone& pattern : twoBonePatterns) CopyTwoBone(pattern);
}

Node& PirkaRigSetter::FoundOrMade(Node& under, const std::string& name) const {
  if (Node* found = DescendantNamed(under, name)) return *found;
  return under.Spawn(name, referenceObj);
}

void PirkaRigSetter::CopyTwoBone(const PirkaBone& pattern) const {
  const Node& patternNode = pattern.twoBonePattern->GetNode();
  const Node& targetPattern = patternNode.Child(0);
  const Node& hintPattern = patternNode.Child(1);
  // Throws std::out_of_range if `_rigNames` has no entry for the side.
  const RigHierarchy& bones = _rigNames.at(pattern.side);
  for (const Handle<Node>& human : humansToCopy) {
    Rig* rig = human->Find<Rig>(Among::All);
    if (!rig) continue;
    Node& rigNode = rig->GetNode();
    // The copied poses are local to the rig's node, so an offset left on it would shift every
    // target and hint.
    rigNode.SetLocalPose({});

    Node& constraintNode = FoundOrMade(rigNode, patternNode.name);
    TwoBoneIk& constraint = constraintNode.GetOrAdd<TwoBoneIk>();
    constraintNode.name = patternNode.name;
    // The bones are searched for from the human down, as they do not lie under the rig. A name
    // that is not found yields null here.
    constraint.root = FindDeepChild(*human, bones.root);
    constraint.mid = FindDeepChild(*human, bones.mid);
    constraint.tip = FindDeepChild(*human, bones.tip);
    CopyLocalPose(patternNode, constraintNode);

    // Looked for below this constraint only, so another constraint's node of the same name is
    // never taken.
    Node& target = FoundOrMade(constraintNode, targetPattern.name);
    CopyLocalPose(targetPattern, target);
    Node& hint = FoundOrMade(constraintNode, hintPattern.name);
    CopyLocalPose(hintPattern, hint);
    constraint.target = target;
    constraint.hint = hint;
  }
}

void PirkaRigSetter::ClearRigs() const {
  for (const Handle<Node>& human : humansToCopy) {
    // Takes every TwoBoneIk it finds, not just copies of the patterns, so leg IK added by AddLegIk
    // goes as well.
    for (TwoBoneIk* constraint : human->FindAll<TwoBoneIk>(Among::All)) constraint->GetNode().DestroyNow();
  }
}

Node* PirkaRigSetter::FindDeepChild(Node& aParent, std::string_view aName) {
  // First in, first out: a whole level is looked at before the next one down.
  std::deque<Node*> queue{&aParent};
  while (!queue.empty()) {
    Node* next = queue.front();
    queue.pop_front();
    if (next->name == aName) return next;
    for (Node* child : next->Children()) queue.push_back(child);
  }
  return nullptr;
}

}  // namespace kestrow
