#include "engine/animation/animation_system.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/frame/time.h"

namespace kestrow {

void AnimationSystem::Update() {
  Unbend();
  animators.ForEach([](Animator& animator) {
    animator.Advance(animator.speed * (animator.unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
  });
  // What a clip event has just shown must not be drawn for a frame in a stale pose.
  animators.ForEach([](Animator& animator) {
    if (!animator.posed_) animator.Advance(0);
  });
  SolveConstraints();
}

// Bones nearer the root go first, so that a hand still meets its target after the spine has turned. Suspended
// scenes are solved too, to keep their pose.
void AnimationSystem::SolveConstraints() {
  std::vector<std::pair<int, Constraint*>> order;
  for (Constraint* constraint : constraints.Members()) {
    if (const Node* bone = constraint->FirstBone()) order.emplace_back(bone->Depth(), constraint);
  }
  std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [depth, constraint] : order) {
    const float weight = constraint->EffectiveWeight();
    if (weight > 0) constraint->Solve(weight);
  }
}

void AnimationSystem::Bend(Node& bone, Quat worldRotation, float weight) {
  const Quat before = bone.LocalRotation();
  bone.SetRotation(worldRotation);
  if (weight < 1) bone.SetLocalRotation(Slerp(before, bone.LocalRotation(), weight));
  bent_.push_back({bone, before, bone.LocalRotation()});
}

// A bone that other code has turned since is left as that code wants it.
void AnimationSystem::Unbend() {
  for (const Bent& bent : bent_ | std::views::reverse) {
    if (bent.bone && bent.bone->LocalRotation() == bent.after) bent.bone->SetLocalRotation(bent.before);
  }
  bent_.clear();
}

}  // namespace kestrow
