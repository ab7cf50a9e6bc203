/*
 * Keeps a rope in two forms: link nodes with capsules for the scene, and arrays of world positions
 * for the solver. Regenerate builds both. In a step, Absorb first carries moves of the nodes into
 * the arrays, and Write later puts the solver's result back on the nodes.
 */
#include "engine/physics/rope.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace kestrow {

void Rope::Regenerate() {
  for (const Handle<Node>& link : links_) {
    if (link) link->DestroyNow();
  }
  links_.clear(), capsules_.clear();
  Node& node = GetNode();
  const int count = std::max(linkCount, 2);
  const Vec3 from = start ? start->Position() : node.Position();
  Vec3 to = end ? end->Position() : from - kUp * static_cast<float>(count - 1);
  // With 11 links, anchors 10 apart and slack 1.05, a link is 10.5 / 10 = 1.05 long, though the
  // links start just 1 apart.
  linkLength_ =
      start && end ? std::max(slack * Distance(from, to) / static_cast<float>(count - 1), radius) : 1.0f;
  if (start && !end) to = from - kUp * linkLength_ * static_cast<float>(count - 1);
  at_.clear();
  for (int i = 0; i < count; ++i) {
    const Vec3 place = LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(count - 1));
    Node& link = node.AddChild("Link " + std::to_string(i), {.position = node.ToLocal(place)});
    CapsuleCollider& capsule = link.Add<CapsuleCollider>(radius, 2 * radius);
    capsule.axis = Axis::Z;
    capsule.ropeLink_ = true;
    links_.emplace_back(link);
    capsules_.emplace_back(capsule);
    at_.push_back(place);
  }
  before_ = at_;
  written_.assign(at_.size(), Vec3(std::numeric_limits<float>::quiet_NaN()));
  simulated_ = true, asleep_ = false, stillSteps_ = 0;
  Write();
}

void Rope::SetSimulated(bool simulated) {
  // The solver reads speed from `at_` minus `before_`, so making them equal starts the rope at
  // rest.
  if (simulated && !simulated_) before_ = at_;
  simulated_ = simulated;
  asleep_ = false, stillSteps_ = 0;
}

void Rope::OnEnable() { PhysicsWorld::Current().ropes.Join(*this); }

void Rope::OnDisable() { PhysicsWorld::Current().ropes.Leave(*this); }

bool Rope::Absorb() {
  bool moved = false;
  for (std::size_t i = 0; i < links_.size(); ++i) {
    if (!links_[i]) continue;
    const Vec3 now = links_[i]->Position();
    if (now == written_[i]) continue;
    at_[i] = before_[i] = now;
    moved = true;
  }
  // The anchors' targets are only noted here; the solver walks the end links there bit by bit.
  startFrom_ = at_.front(), startTo_ = StartPoint();
  endFrom_ = at_.back(), endTo_ = EndPoint();
  if (elastic && start && end) {
    const float length = slack * Distance(startTo_, endTo_) / static_cast<float>(at_.size() - 1);
    linkLength_ = std::max(length, radius);
  }
  if (startFrom_ != startTo_ || endFrom_ != endTo_) moved = true;
  if (moved) asleep_ = false, stillSteps_ = 0;
  return moved;
}

// A link's capsule runs from it to the next link; the last one's is a ball at the end.
void Rope::Write() {
  for (std::size_t i = 0; i < links_.size(); ++i) {
    if (!links_[i]) continue;
    Node& link = *links_[i];
    if (simulated_) link.SetPosition(at_[i]);
    const bool last = i + 1 == links_.size();
    const Vec3 span = last ? at_[i] - at_[i - 1] : at_[i + 1] - at_[i];
    if (Length(span) > 1e-6f) link.SetRotation(FromToRotation(kForward, span));
    // The rope's measures are the world's, whatever the scale of the board that it lies on.
    if (CapsuleCollider* capsule = capsules_[i].Get()) {
      // At a scale of 2, a radius of 0.05 and a span of 1 become 0.025 and 0.5 locally, with the
      // centre at 0.25 and a height of 0.55, caps included.
      const float scale = std::max(std::abs(link.Scale().z), 1e-6f);
      const float length = last ? 0.0f : Length(span) / scale;
      capsule->radius = radius / scale;
      capsule->center = {0, 0, length / 2};
      capsule->height = length + 2 * capsule->radius;
    }
    // Read back from the node rather than copied from `at_`, so that rounding on the way through
    // the parent's axes is not taken for a move by hand.
    written_[i] = link.Position();
  }
}

}  // namespace kestrow
