#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow {

/// An officer who is only seen during a take-down.
struct AnimationPuppetData {
  Handle<Animator> animator;
  Handle<Node> transform;
  PositionRotationHolder startTransform;
};

struct AnimationData {
  std::vector<AnimationPuppetData> pupetList;  ///< Misspelt: puppets.
};

/// Where the levels differ. Times are in seconds.
struct TakeDownOptions {
  bool hidesPassenger = false;  ///< With the last officer. Otherwise the passenger stays on the floor.
  float passengerFade = 0;      ///< Into each of the passenger's states.
  float kneeLandsAfter = 1.32f;
  float dyingFrom = 0.2f;  ///< The share of "Dying" that is skipped: a shudder on the spot.

  // The triple jump's.
  float passengerAnimationDelay = 1;
  float firstCopDelay = 1;
  float secondCopDelay = 1;
  float thirdCopDelay = 1;
};

/// The airport's arrests, in which officers fly in and floor a passenger. `take_down_stage.h` builds one.
class ArrestAnimationController final : public Component {
 public:
  TakeDownOptions options;
  Handle<Camera> levelCamera;
  Handle<ParticleEffect> particleKick;
  Handle<ParticleEffect> particleKnee;
  AnimationData firstAnimationData;   ///< The triple jump's three officers.
  AnimationData secondAnimationData;  ///< The kick's one.
  AnimationData thirdAnimationData;   ///< The knee's one.

  Event<> struck;    ///< With the shake.
  Event<> finished;  ///< 2.5 s after a kick began and 3.74 s after a knee, unless the options say otherwise.

  /// `rig` is switched on as the passenger is hit, and may be null.
  void ArrestAnimation_FlyingKick(Animator& passenger, Rig* rig) { StartRoutine(FlyingKick(passenger, rig)); }
  void ArrestAnimation_FlyingKnee(Animator& passenger, Rig* rig) { StartRoutine(FlyingKnee(passenger, rig)); }
  /// No level has this one in its rotation.
  void ArrestAnimation_TripleJump(Animator& passenger);

  void ResetFirstAnimationScene();
  void ResetSecondAnimationScene();
  void ResetThirdAnimationScene();

  void ShakeCam();

 private:
  struct Jump;

  Routine FlyingKick(Handle<Animator> passenger, Handle<Rig> rig);
  Routine FlyingKnee(Handle<Animator> passenger, Handle<Rig> rig);
  Routine JumpIn(Jump jump);
  Routine LookAround(Handle<Animator> passenger);
  Routine DropIn(Handle<Animator> passenger);

  void Strike(ParticleEffect& impact);
  void Finish(Node& officer, Animator& passenger);
};

}  // namespace kestrow
