/*
 * Builds routines that move, turn, scale or shake a node over time. Most hand RunBlend a factory,
 * which makes a Blender: a function that remembers the starting pose and sets the pose for a given
 * fraction. Slide and Turn are the basic blenders, and SlideAndTurn drives both with one eased
 * fraction. ObjectShake and ShakeSign run their own loops and set the position at every pass.
 */
#include "core/util/motion/moves.h"

#include "core/util/motion/positions.h"
#include "engine/frame/time.h"
#include "engine/math/random.h"

namespace kestrow::QivUtils {
namespace {

// glm::mix, unlike Lerp, arrives at exactly its target.

Blender Slide(Handle<Node> obj, Vec3 to, Space space) {
  const bool local = space == Space::Local;
  // The start is captured once, when the blender is made. Each fraction is then measured from the
  // same place, however the node has moved since.
  return [=, from = local ? obj->LocalPosition() : obj->Position()](float fraction) {
    const Vec3 position = glm::mix(from, to, fraction);
    local ? obj->SetLocalPosition(position) : obj->SetPosition(position);
  };
}

Blender Turn(Handle<Node> obj, Quat to, Space space) {
  const bool local = space == Space::Local;
  return [=, from = local ? obj->LocalRotation() : obj->Rotation()](float fraction) {
    const Quat rotation = Lerp(from, to, fraction);
    local ? obj->SetLocalRotation(rotation) : obj->SetRotation(rotation);
  };
}

Blender SlideAndTurn(Handle<Node> obj, Vec3 position, Quat rotation, Space space, Ease ease) {
  return [ease, slide = Slide(obj, position, space), turn = Turn(obj, rotation, space)](float fraction) {
    // An easing that overshoots is cut to 0..1, so neither the position nor the rotation goes
    // beyond its ends.
    const float eased = Clamp01(Eased(ease, fraction));
    slide(eased);
    turn(eased);
  };
}

}  // namespace

Routine MoveTo(Handle<Node> obj, Vec3 movementPoint, float animTime, RunOptions options, Space space) {
  // Slide is called inside the factory, so the start is the node's position when RunBlend asks for
  // the blender, not when MoveTo is called.
  return RunBlend(animTime, std::move(options), [=] { return Slide(obj, movementPoint, space); });
}

Routine ScaleTo(Handle<Node> obj, Vec3 scaleAmount, float animTime, RunOptions options) {
  return RunBlend(animTime, std::move(options), [=] {
    return [=, from = obj->LocalScale()](float fraction) {
      obj->SetLocalScale(glm::mix(from, scaleAmount, fraction));
    };
  });
}

Routine RotateTo(Handle<Node> obj, Vec3 euler, float animTime, RunOptions options, Space space) {
  return RunBlend(animTime, std::move(options), [=] { return Turn(obj, FromEuler(euler), space); });
}

Routine RotateToWithQuaternion(Handle<Node> obj, Quat rotation, float animTime, RunOptions options) {
  return RunBlend(animTime, std::move(options), [=] { return Turn(obj, rotation, Space::World); });
}

Routine MoveRotateTo(Handle<Node> obj, Vec3 movementPoint, Vec3 euler, float animTime, RunOptions options,
                     Space space) {
  return MoveRotateToEased(obj, movementPoint, euler, animTime, Ease::Linear, std::move(options), space);
}

Routine MoveRotateToEased(Handle<Node> obj, Vec3 movementPoint, Vec3 euler, float animTime, Ease easingType,
                          RunOptions options, Space space) {
  return RunBlend(animTime, std::move(options),
                  [=] { return SlideAndTurn(obj, movementPoint, FromEuler(euler), space, easingType); });
}

Routine TranslateByTransform(Handle<Node> obj, Handle<Node> other, float animTime, RunOptions options) {
  return RunBlend(animTime, std::move(options), [=] {
    // The pose of `other` is read once, as the blender is made; if `other` moves later, the target
    // does not follow.
    return SlideAndTurn(obj, other->Position(), other->Rotation(), Space::World, Ease::Linear);
  });
}

// The parameters are taken by value because the coroutine goes on using them after the call has
// returned.
Routine ObjectShake(Handle<Node> obj, ObjectShakeOptions options) {
  // A source of its own leaves the game's shared random stream undisturbed. Shakes begun in the
  // same frame share a seed.
  RandomSource random(Time::Frame());
  const Vec3 start = obj->Position();
  for (float timer = 0; timer < options.time;) {
    timer += Time::Delta();
    // Each offset is taken from `start`, so shakes do not add up and the node stays within
    // `distance` of it.
    obj->SetPosition(start + random.InsideUnitSphere() * options.distance);
    co_await Seconds(options.delayBetweenShakes);
  }
  // The node is back in place before the callback runs.
  obj->SetPosition(start);
  CallIfSet(options.onComplete);
}

Routine ShakeSign(Handle<Node> obj, float animTime, float speed, float amount) {
  // A time of exactly 0 means a sway without end, which stops only when the routine itself is
  // stopped.
  const bool endless = animTime == 0;
  float z = obj->Position().z;
  for (float elapsed = 0; endless || elapsed <= animTime;) {
    const float swayed = z + amount * std::sin(Time::Now() * speed);
    SetGlobalPosZ(*obj, swayed);
    // An endless sway keeps its first z as the centre. A timed one takes each new z as the base
    // for the next, so its offsets accumulate.
    if (!endless) z = swayed;
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

}  // namespace kestrow::QivUtils
