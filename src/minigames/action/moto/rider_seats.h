#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/util/motion/ragdoll_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"

namespace kestrow::MotoLevel {

/// Rig layers and the two-bone IK that hold a rider's hands on the grips and feet on the pegs.
struct RigGroup {
  std::vector<Handle<Rig>> rig;
  std::vector<Handle<TwoBoneIk>> ik;

  /// Every weight 1 when on, 0 when off.
  void SetRigDatas(bool on) const;
};

/// What a fall needs of a rider.
struct Rider {
  Handle<RagdollController> ragdoll;
  Handle<Animator> animator;
  /// The ragdoll's, which touch nothing that listens while he sits, yet lie within his bike's hull: the
  /// search for contacts would weigh each against it in every step. They are solid only for a fall.
  std::vector<Handle<Collider>> limbs;

  void SetLimbsSolid(bool solid) const;
};

/// The seats of a bike, one for each rider that it may carry, in the inventory's order, of which one rides
/// at a time. A seat's rider is built the first time that he is asked for: a chase seldom sees more than
/// the chosen officer, and a figure with its ragdoll and four limbs' IK is the dearest thing that it builds.
class RiderSeats final : public Component {
 public:
  /// Seats, rigs and gives a ragdoll to a rider in `seat`, the seat of `index`.
  using Build = std::function<Rider(Node& seat, int index)>;
  void Configure(std::vector<Handle<Node>> seats, Build build);

  int Count() const { return static_cast<int>(seats_.size()); }
  const std::vector<Handle<Node>>& Seats() const { return seats_; }
  Node& Seat(int index) const { return *seats_.at(static_cast<std::size_t>(index)); }
  /// The rider in that seat, built now if he has not been.
  const Rider& RiderIn(int index);
  /// The riders built so far.
  void ForEachBuilt(const std::function<void(const Rider&)>& visit) const;

 private:
  std::vector<Handle<Node>> seats_;
  std::vector<std::optional<Rider>> riders_;
  Build build_;
};

}  // namespace kestrow::MotoLevel
