#pragma once

#include <vector>

#include "engine/base/current.h"
#include "engine/scene/roster.h"

namespace kestrow {

class Animator;
class Constraint;
class VirtualCamera;

/// The frame's animation step: animators with their events, then constraints.
class AnimationSystem : public CurrentInstance<AnimationSystem> {
 public:
  void Update();

  /// Turns a bone for this frame only. The next frame starts from the pose before, so constraints never add
  /// up.
  void Bend(Node& bone, Quat worldRotation, float weight);

  Roster<Animator> animators;
  Roster<Constraint> constraints;
  Roster<VirtualCamera> virtualCameras;

 private:
  struct Bent {
    Handle<Node> bone;
    Quat before;
    Quat after;
  };

  void Unbend();
  void SolveConstraints();

  std::vector<Bent> bent_;
  unsigned frame_ = 0;
};

}  // namespace kestrow
