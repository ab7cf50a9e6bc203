#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace kestrow {

class CapsuleCollider;

/// A rope of links between two anchors: `Regenerate` makes its links, the children of its node, and each
/// physics step moves them by their positions, under gravity, held to their lengths, to the anchors, off the
/// solid colliders of `restsOn` and apart from every other rope. Each link carries a capsule that reaches to
/// the next link, so casts and contact listeners see the rope as it lies, and the links of two ropes that
/// cross touch in every step that they cross. A moving anchor is followed in steps shorter than the rope is
/// thick, so no rope passes through another however fast an anchor is dragged. A rope that lies still sleeps;
/// its links keep their colliders and their contacts. Link nodes may be put anywhere by hand, and the rope
/// goes on from there at rest.
class Rope final : public Component {
 public:
  Handle<Node> start;  ///< Holds the first link, if set.
  Handle<Node> end;    ///< Holds the last link, if set.
  int linkCount = 16;  ///< At least 2; read by Regenerate.
  float radius =
      0.05f;  ///< In the world's units, as all of a rope's measures are, whatever its node's scale.
  /// Its length over the distance between the anchors when it is made; without both anchors each link is one
  /// unit.
  float slack = 1.05f;
  Vec3 gravity{0, -9.81f, 0};
  /// Its length follows the distance between its anchors, times `slack`, as an elastic cord's would, so that
  /// an anchor brought nearer leaves no loop of spare rope behind.
  bool elastic = false;
  /// Takes `gravity` in its node's axes, for a rope that lies on a board however the board is turned.
  bool gravityIsLocal = false;
  float damping = 3;  ///< The share of its speed that it loses each second, roughly.
  /// From 0 to 1: how far each link is drawn towards the middle of its two neighbours in each pass. Links
  /// alone bend freely, so a rope longer than the way between its anchors lies in kinks; stiff, it bows
  /// smoothly.
  float stiffness = 0;
  LayerMask restsOn = LayerMask::None;

  /// Makes its links afresh, in a line from `start` to `end` (or down from its node), at rest and simulated.
  void Regenerate();
  /// Off, the links stay where they are put, and other ropes meet them as they would a wall.
  void SetSimulated(bool simulated);
  bool IsSimulated() const { return simulated_; }
  bool IsAsleep() const { return asleep_; }
  int LinkCount() const { return static_cast<int>(links_.size()); }
  /// Link 0 is held by `start`, the last by `end`.
  Node& Link(int index) const { return *links_.at(index); }
  float LinkLength() const { return linkLength_; }

 private:
  friend class RopeSolver;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 StartPoint() const { return start ? start->Position() : at_.front(); }
  Vec3 EndPoint() const { return end ? end->Position() : at_.back(); }
  /// Takes in links moved by hand or with the node, and the anchors' new places; says whether any moved.
  bool Absorb();
  /// Puts the links where the solver left them, each facing the next.
  void Write();
  bool Pinned(std::size_t index) const { return (index == 0 && start) || (index + 1 == at_.size() && end); }

  std::vector<Handle<Node>> links_;
  std::vector<Handle<CapsuleCollider>> capsules_;
  std::vector<Vec3> at_;       ///< Where each link is, in the world.
  std::vector<Vec3> before_;   ///< And where it was one substep ago.
  std::vector<Vec3> written_;  ///< Where its node was left, to tell a move by hand.
  Vec3 startFrom_, startTo_;   ///< The first link's way during this step.
  Vec3 endFrom_, endTo_;
  float linkLength_ = 1;
  bool simulated_ = true;
  bool asleep_ = false;
  int stillSteps_ = 0;
};

}  // namespace kestrow
