#include "engine/animation/animation_system.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/frame/time.h"

namespace kestrow {

// A crowd's animators each reach memory that the last frame's drawing has swept out of the caches: their own,
// the lists of their runs and targets, and the nodes that they write. Each would wait for it in turn, so the
// loop asks ahead, one step a turn: for the animator three on, then the lists of the one two on, once its
// animator has come, and the nodes of the next one, once its list of targets has.
void AnimationSystem::Update() {
  Unbend();
  ++frame_;
  const std::vector<Animator*> running = animators.Members();  // An animator's events may change the list.
  const auto isRunning = [](const Animator& animator) {
    return animator.IsRunning() && !animator.GetNode().IsSuspended();
  };
  for (std::size_t i = 0; i < running.size(); ++i) {
    if (i + 3 < running.size()) large_pages::Prefetch(running[i + 3], sizeof(Animator));
    if (i + 2 < running.size()) {
      running[i + 2]->mixer_.PrefetchTargets();
      running[i + 2]->player_.PrefetchRuns();
    }
    if (i + 1 < running.size() && running[i + 1]->IsRunning()) running[i + 1]->mixer_.PrefetchNodes();
    Animator& animator = *running[i];
    if (!isRunning(animator)) continue;
    animator.owed_ += animator.speed * (animator.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    const bool due = animator.posedEvery <= 1 || !animator.posed_ ||
                     (frame_ + animator.turn_) % static_cast<unsigned>(animator.posedEvery) == 0;
    if (due) animator.Advance(std::exchange(animator.owed_, 0.0f));
  }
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
