/*
 * Moves ropes as chains of points whose speed is not stored but read from the way each point went
 * in the last substep. Step takes in outside moves, wakes ropes that a stirring one may touch, and
 * cuts the time into substeps. In each of these the anchored ends are placed first, then the free
 * links coast and fall, and then repeated passes correct lengths, supports and crossings. Settle
 * finally decides which ropes sleep and writes the links back.
 */
#include "engine/physics/rope_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/render/bounds.h"

namespace kestrow {
namespace {

constexpr int kFewestSubsteps = 4;
constexpr int kMostSubsteps = 48;
constexpr int kIterations = 4;
/// Lengths are the stiffer constraint; collisions, held last, need fewer passes.
constexpr int kLengthsPerCollision = 2;
/// Of the thinnest rope's radius: how far an anchor and any other link may move in a substep. Together they
/// stay short of the two radii at which links of two ropes touch, so none can pass through another.
constexpr float kAnchorReach = 1;
constexpr float kSubstepReach = 0.5f;
constexpr float kSupportFriction = 0.5f;
/// A rope whose links have moved less than this for `kStepsToSleep` steps sleeps.
constexpr float kSleepSpeed = 0.01f;
constexpr int kStepsToSleep = 25;

Bounds Grown(Bounds bounds, float by) { return {bounds.min - by, bounds.max + by}; }

bool Meet(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

Bounds BoundsOf(const std::vector<Vec3>& points, float radius) {
  Bounds bounds;
  for (Vec3 point : points) bounds.Add(point);
  return Grown(bounds, radius);
}

Bounds SegmentBounds(Vec3 a, Vec3 b, float radius) { return Grown({glm::min(a, b), glm::max(a, b)}, radius); }

// A rope for which this is false still takes part in crossings, but as something immovable.
bool Moves(const Rope& rope) { return rope.IsSimulated() && !rope.IsAsleep(); }

}  // namespace

/// Two segments of different ropes that may touch in this substep.
struct RopeSolver::Crossing {
  Rope* first;
  std::size_t i;
  Rope* second;
  std::size_t j;
};

/// A solid collider that a rope lies on.
struct RopeSolver::Support {
  Rope* rope;
  ConvexShape shape;
};

void RopeSolver::Step(const std::vector<Rope*>& ropes, float seconds) {
  for (Rope* rope : ropes) {
    // Settle passes over ropes that are not simulated, so their capsules must be turned to the
    // moved links here.
    if (rope->Absorb() && !rope->IsSimulated()) rope->Write();
  }
  std::vector<Bounds> bounds;
  for (Rope* rope : ropes) bounds.push_back(BoundsOf(rope->at_, rope->radius));
  for (std::size_t a = 0; a < ropes.size(); ++a) {
    for (std::size_t b = 0; b < ropes.size(); ++b) {
      // A rope that is already lying still wakes nobody, or two neighbours could keep each other
      // up for ever. A woken rope keeps its count of at least 25 still steps, so it falls asleep
      // again in this step's Settle unless it really moves.
      const bool stirs = Moves(*ropes[b]) && ropes[b]->stillSteps_ == 0;
      if (ropes[a]->asleep_ && stirs && Meet(bounds[a], bounds[b])) ropes[a]->asleep_ = false;
    }
  }
  if (std::ranges::none_of(ropes, [](const Rope* rope) { return Moves(*rope); })) return;

  std::vector<std::vector<Vec3>> before;
  for (Rope* rope : ropes) before.push_back(rope->at_);
  const int substeps = SubstepsFor(ropes);
  float thinnest = std::numeric_limits<float>::max();
  for (Rope* rope : ropes) thinnest = std::min(thinnest, rope->radius);
  for (int k = 1; k <= substeps; ++k) {
    // Runs from 1 / substeps up to exactly 1, so the last substep brings the anchored ends to
    // their targets.
    const float along = static_cast<float>(k) / static_cast<float>(substeps);
    for (Rope* rope : ropes) {
      if (!Moves(*rope)) continue;
      if (rope->start) rope->at_.front() = LerpUnclamped(rope->startFrom_, rope->startTo_, along);
      if (rope->end) rope->at_.back() = LerpUnclamped(rope->endFrom_, rope->endTo_, along);
    }
    Substep(ropes, kSubstepReach * thinnest, seconds / static_cast<float>(substeps));
  }
  Settle(ropes, before, seconds);
}

// Enough substeps that no anchor moves farther than the thinnest rope's radius in one of them.
int RopeSolver::SubstepsFor(const std::vector<Rope*>& ropes) {
  float travel = 0, thinnest = std::numeric_limits<float>::max();
  for (const Rope* rope : ropes) {
    thinnest = std::min(thinnest, rope->radius);
    if (!Moves(*rope)) continue;
    if (rope->start) travel = std::max(travel, Distance(rope->startFrom_, rope->startTo_));
    if (rope->end) travel = std::max(travel, Distance(rope->endFrom_, rope->endTo_));
  }
  // An anchor that travels 0.5 with a thinnest radius of 0.05 needs 10 substeps; with anchors at
  // rest the lower limit of 4 applies. The floor of 1e-3 prevents a division by zero.
  const float needed = std::ceil(travel / (kAnchorReach * std::max(thinnest, 1e-3f)));
  return static_cast<int>(Clamp(needed, kFewestSubsteps, kMostSubsteps));
}

void RopeSolver::Substep(const std::vector<Rope*>& ropes, float reach, float seconds) {
  for (Rope* rope : ropes) {
    if (!Moves(*rope)) continue;
    // With a damping of 3 and substeps of 0.005 s, a link keeps 1 - 0.015 = 0.985 of its motion.
    // The lower bound of 0 stops strong damping from throwing it backwards.
    const float keep = std::max(0.0f, 1 - rope->damping * seconds);
    const Vec3 gravity = rope->gravityIsLocal ? rope->GetNode().Rotation() * rope->gravity : rope->gravity;
    for (std::size_t i = 0; i < rope->at_.size(); ++i) {
      Vec3& at = rope->at_[i];
      Vec3& was = rope->before_[i];
      if (rope->Pinned(i)) {
        // Leaves no speed behind, so a link whose anchor is taken away starts from rest.
        was = at;
        continue;
      }
      Vec3 move = (at - was) * keep + gravity * seconds * seconds;
      if (Length(move) > reach) move = Normalized(move) * reach;
      was = at;
      at += move;
    }
  }
  // Neighbours are sought once, after the links have moved. The boxes are grown by twice the
  // radius, which leaves a margin for the shifts that the passes below still make.
  const std::vector<Crossing> crossings = NearSegments(ropes);
  const std::vector<Support> supports = NearSupports(ropes);
  for (int pass = 0; pass < kIterations; ++pass) {
    for (Rope* rope : ropes) {
      if (!Moves(*rope)) continue;
      HoldLengths(*rope);
      if (rope->stiffness > 0) Straighten(*rope);
    }
    // Of the passes 0 to 3, collisions are handled in 1 and 3. Keep kIterations a multiple of
    // kLengthsPerCollision, or the substep would no longer end on them.
    if (pass % kLengthsPerCollision != kLengthsPerCollision - 1) continue;
    for (const Support& support : supports) Lift(support);
    for (const Crossing& crossing : crossings) Separate(crossing);
  }
}

void RopeSolver::HoldLengths(Rope& rope) {
  for (std::size_t i = 0; i + 1 < rope.at_.size(); ++i) {
    const float w0 = rope.Pinned(i) ? 0.0f : 1.0f, w1 = rope.Pinned(i + 1) ? 0.0f : 1.0f;
    if (w0 + w1 == 0) continue;
    const Vec3 span = rope.at_[i + 1] - rope.at_[i];
    const float length = Length(span);
    if (length < 1e-7f) continue;
    // A span of 1.2 with a link length of 1 moves two free ends by 0.1 each, or a single free end
    // by 0.2. Later links start from the ends corrected here, so a pull travels down the rope
    // within one pass.
    const Vec3 fix = span * ((length - rope.linkLength_) / (length * (w0 + w1)));
    rope.at_[i] += fix * w0;
    rope.at_[i + 1] -= fix * w1;
  }
}

void RopeSolver::Straighten(Rope& rope) {
  for (std::size_t i = 1; i + 1 < rope.at_.size(); ++i) {
    if (rope.Pinned(i)) continue;
    const Vec3 middle = (rope.at_[i - 1] + rope.at_[i + 1]) * 0.5f;
    // A link 0.2 off the middle moves by 0.1 at a stiffness of 0.5; a stiffness of 1 puts it right
    // on the middle.
    rope.at_[i] += (middle - rope.at_[i]) * rope.stiffness;
  }
}

// Sweeps the segments of all ropes along x, so that only those whose boxes overlap there are compared.
std::vector<RopeSolver::Crossing> RopeSolver::NearSegments(const std::vector<Rope*>& ropes) {
  struct Segment {
    Bounds box;
    Rope* rope;
    std::size_t index;
  };
  std::vector<Segment> segments;
  for (Rope* rope : ropes) {
    for (std::size_t i = 0; i + 1 < rope->at_.size(); ++i)
      segments.push_back({SegmentBounds(rope->at_[i], rope->at_[i + 1], rope->radius * 2), rope, i});
  }
  std::ranges::sort(segments, {}, [](const Segment& segment) { return segment.box.min.x; });
  std::vector<Crossing> near;
  for (std::size_t a = 0; a < segments.size(); ++a) {
    const Segment& first = segments[a];
    // The sort by lowest x lets the search stop at the first box that begins beyond this one's
    // end. Starting at a + 1 yields each pair once, which matters because Separate would otherwise
    // push it twice in a pass.
    for (std::size_t b = a + 1; b < segments.size() && segments[b].box.min.x <= first.box.max.x; ++b) {
      const Segment& second = segments[b];
      if (first.rope == second.rope || (!Moves(*first.rope) && !Moves(*second.rope)) ||
          !Meet(first.box, second.box))
        continue;
      near.push_back({first.rope, first.index, second.rope, second.index});
    }
  }
  return near;
}

// Pushes two segments apart along the line between their nearest points, each end by its share. Segments
// that meet exactly part the way that they lay a substep ago, so that one stays on the side it came from.
void RopeSolver::Separate(const Crossing& crossing) {
  Rope& a = *crossing.first;
  Rope& b = *crossing.second;
  Vec3& a0 = a.at_[crossing.i];
  Vec3& a1 = a.at_[crossing.i + 1];
  Vec3& b0 = b.at_[crossing.j];
  Vec3& b1 = b.at_[crossing.j + 1];
  const auto [s, t] = NearestFractions(a0, a1, b0, b1);
  const Vec3 gap = LerpUnclamped(a0, a1, s) - LerpUnclamped(b0, b1, t);
  const float distance = Length(gap), wanted = a.radius + b.radius;
  if (distance >= wanted) return;
  Vec3 normal = gap / distance;
  if (distance < 1e-6f) {
    const Vec3 earlier = LerpUnclamped(a.before_[crossing.i], a.before_[crossing.i + 1], s) -
                         LerpUnclamped(b.before_[crossing.j], b.before_[crossing.j + 1], t);
    normal = Normalized(earlier);
    // If the segments also met a substep ago, the normal is square to both; if they are parallel
    // as well, up is as good as any.
    if (normal == Vec3(0)) normal = Normalized(Cross(a1 - a0, b1 - b0));
    if (normal == Vec3(0)) normal = kUp;
  }
  const auto weight = [](const Rope& rope, std::size_t index) {
    return Moves(rope) && !rope.Pinned(index) ? 1.0f : 0.0f;
  };
  const float wa0 = weight(a, crossing.i) * (1 - s), wa1 = weight(a, crossing.i + 1) * s;
  const float wb0 = weight(b, crossing.j) * (1 - t), wb1 = weight(b, crossing.j + 1) * t;
  // Shares count twice because a nearest point follows its ends only in part. With s = t = 0.5 and
  // all ends free, the weights are 0.5 and the sum is 1; an overlap of 0.04 then moves every end
  // by 0.02, and the gap grows by exactly 0.04.
  const float sum = wa0 * (1 - s) + wa1 * s + wb0 * (1 - t) + wb1 * t;
  // Every end that could close the overlap is held, so there is nothing to move.
  if (sum <= 1e-9f) return;
  const Vec3 push = normal * ((wanted - distance) / sum);
  a0 += push * wa0, a1 += push * wa1;
  b0 -= push * wb0, b1 -= push * wb1;
}

std::vector<RopeSolver::Support> RopeSolver::NearSupports(const std::vector<Rope*>& ropes) {
  std::vector<Support> near;
  for (Rope* rope : ropes) {
    if (!Moves(*rope) || rope->restsOn == LayerMask::None) continue;
    const Bounds bounds = BoundsOf(rope->at_, rope->radius * 2);
    for (Collider* collider : PhysicsWorld::Current().colliders.Members()) {
      // Links of ropes are left out because ropes meet each other in Separate.
      if (collider->isTrigger || collider->IsRopeLink() ||
          !Includes(rope->restsOn, collider->GetNode().layer))
        continue;
      const ConvexShape shape = collider->WorldShape();
      const Vec3 reach = shape.Reach();
      if (Meet(bounds, {shape.center - reach, shape.center + reach})) near.push_back({rope, shape});
    }
  }
  return near;
}

void RopeSolver::Lift(const Support& support) {
  Rope& rope = *support.rope;
  for (std::size_t i = 0; i < rope.at_.size(); ++i) {
    if (rope.Pinned(i)) continue;
    const Gap gap = GapBetween({.center = rope.at_[i], .radius = rope.radius}, support.shape);
    if (gap.distance >= 0) continue;
    // The distance is negative in an overlap, so subtracting moves the link out along the normal:
    // -0.02 raises it by 0.02 from a floor.
    rope.at_[i] -= gap.normal * gap.distance;
    const Vec3 moved = rope.at_[i] - rope.before_[i];
    // Shifting the earlier position along the surface takes away half of the sliding speed: a
    // slide of 0.01 carries on as 0.005. Motion along the normal is left alone.
    rope.before_[i] += (moved - gap.normal * Dot(moved, gap.normal)) * kSupportFriction;
  }
}

void RopeSolver::Settle(const std::vector<Rope*>& ropes, const std::vector<std::vector<Vec3>>& before,
                        float seconds) {
  for (std::size_t r = 0; r < ropes.size(); ++r) {
    Rope& rope = *ropes[r];
    if (!Moves(rope)) continue;
    float most = 0;
    for (std::size_t i = 0; i < rope.at_.size(); ++i)
      most = std::max(most, Distance(rope.at_[i], before[r][i]));
    // Compares whole steps, so a tremble that cancels out between substeps does not keep the rope
    // awake. In a step of 0.02 s the limit is 0.0002 units, and one link beyond it sets the count
    // back to 0.
    rope.stillSteps_ = most < kSleepSpeed * seconds ? rope.stillSteps_ + 1 : 0;
    if (rope.stillSteps_ >= kStepsToSleep) rope.asleep_ = true;
    rope.Write();
  }
}

}  // namespace kestrow
