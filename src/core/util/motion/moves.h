#pragma once

#include "core/util/timing/runners.h"
#include "engine/math/ease.h"
#include "engine/scene/node.h"

// Moves made as routines. Unlike tweens they end with their host, leaving the node where it then is.
// Each notes its starting point when its delay has ended, and turns the short way round.
//
//     move_ = StartRoutine(QivUtils::MoveTo(camera, spot, 0.5f, {.onComplete = [this] { Ask(); }}));
namespace kestrow::QivUtils {

enum class Space { World, Local };

Routine MoveTo(Handle<Node> obj, Vec3 movementPoint, float animTime, RunOptions options = {},
               Space space = Space::World);
/// `scaleAmount` is the final local scale, not a factor.
Routine ScaleTo(Handle<Node> obj, Vec3 scaleAmount, float animTime, RunOptions options = {});
Routine RotateTo(Handle<Node> obj, Vec3 euler, float animTime, RunOptions options = {},
                 Space space = Space::World);
Routine RotateToWithQuaternion(Handle<Node> obj, Quat rotation, float animTime, RunOptions options = {});
Routine MoveRotateTo(Handle<Node> obj, Vec3 movementPoint, Vec3 euler, float animTime,
                     RunOptions options = {}, Space space = Space::World);
/// An ease that overshoots is cut off at the ends.
Routine MoveRotateToEased(Handle<Node> obj, Vec3 movementPoint, Vec3 euler, float animTime, Ease easingType,
                          RunOptions options = {}, Space space = Space::World);
/// To the world pose that `other` has when the movement begins.
Routine TranslateByTransform(Handle<Node> obj, Handle<Node> other, float animTime, RunOptions options = {});

struct ObjectShakeOptions {
  /// Only one frame of each pause counts towards `time`, so pauses make the shaking last longer.
  float delayBetweenShakes = 0;
  float distance = 0.5f;
  float time = 0.5f;
  Action onComplete;
};

/// Jumps about at random and ends where it began.
Routine ObjectShake(Handle<Node> obj, ObjectShakeOptions options = {});

/// Sways along the world's z. With an `animTime` of 0 it sways about its start for ever; otherwise each
/// frame adds to the last, and it ends wherever that has taken it.
Routine ShakeSign(Handle<Node> obj, float animTime, float speed, float amount);

}  // namespace kestrow::QivUtils
