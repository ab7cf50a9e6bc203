#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/constraints.h"
#include "engine/scene/node.h"

/// Authoring steps that prepare rigs, for the scene builders that set figures up.
namespace kestrow {

/// Copies the local pose of `mainTransform`, and with `setChildrens` those of its descendants, onto
/// hierarchies that look alike: a child's pose goes to the first node of its name below each target.
struct TransformSetter {
  Handle<Node> mainTransform;
  std::vector<Handle<Node>> subTransforms;
  bool setChildrens = false;
  bool setPosition = false;
  bool setRotation = false;
  bool setScale = false;

  void SetSelectedOptions() const;
  /// Depth first: what lies below a child is copied before the child itself.
  void SetChildren(const Node& mainChild, const std::vector<Node*>& targets) const;
  /// The first node of that name among `parent` and its active descendants, in pre-order.
  static Node* FindChildren(Node& parent, std::string_view searchName);

 private:
  void CopyFlagged(const Node& from, Node& to) const;
};

/// What a rig's IK was set up for. It only holds it.
struct TwoBoneRigIKSetter {
  bool Head = false;
  bool leftHand = false;
  bool rightHand = false;
  bool leftLeg = false;
  bool rightLeg = false;
  Handle<Node> rigTransform;
  std::vector<Handle<Node>> rigTransforms;
};

/// Copies two-bone IK patterns onto the arms of humanoid rigs, and takes them off again. A pattern's node
/// has its target as child 0 and its hint as child 1; the copies go under each human's first rig, by the
/// pattern's names, so that copying again reuses what the last copy made.
struct PirkaRigSetter {
  enum class Side { LeftHand = 0, RightHand = 1 };

  struct RigHierarchy {
    std::string root, mid, tip;
  };

  struct PirkaBone {
    Side side = Side::LeftHand;
    Handle<TwoBoneIk> twoBonePattern;
  };

  NodeTemplate referenceObj = [](Node&) {};  ///< Each object that a copy needs is made from it.
  std::vector<PirkaBone> twoBonePatterns;
  std::vector<Handle<Node>> humansToCopy;
  /// The bones of each arm, by the skeleton's names.
  std::map<Side, RigHierarchy> _rigNames = {
      {Side::RightHand, {"mixamorig:RightArm", "mixamorig:RightForeArm", "mixamorig:RightHand"}},
      {Side::LeftHand, {"mixamorig:LeftArm", "mixamorig:LeftForeArm", "mixamorig:LeftHand"}},
  };

  void CopyTwoBonePattern() const;
  /// Destroys, at once, the nodes of every two-bone IK constraint below each human.
  void ClearRigs() const;
  /// Skips a human who has no rig.
  void CopyTwoBone(const PirkaBone& pattern) const;
  /// Breadth first from `aParent` itself: the shallowest node of that name, active or not.
  static Node* FindDeepChild(Node& aParent, std::string_view aName);

 private:
  /// The node of that name below `under`, or a new one there.
  Node& FoundOrMade(Node& under, const std::string& name) const;
};

}  // namespace kestrow
