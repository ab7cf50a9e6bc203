#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/tween/tween.h"

namespace kestrow {

class Node;

/// Making a tween changes nothing: it reads its start value when it begins to play.
namespace tween {

Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveLocal(Node& node, Vec3 to, float seconds);
Tween Move(Node& node, Axis axis, float to, float seconds);
Tween MoveLocal(Node& node, Axis axis, float to, float seconds);

/// To Euler angles by the short way; with SetRelative, by those angles however large.
Tween Rotate(Node& node, Vec3 euler, float seconds);
Tween RotateLocal(Node& node, Vec3 euler, float seconds);
Tween RotateTo(Node& node, Quat rotation, float seconds);
Tween RotateLocalTo(Node& node, Quat rotation, float seconds);
Tween LookAt(Node& node, Vec3 point, float seconds);
/// Like LookAt, but staying upright.
Tween Face(Node& node, Vec3 point, float seconds);

Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Scale(Node& node, Axis axis, float to, float seconds);

struct JumpOptions {
  float height = 1;
  int jumps = 1;
};
/// Linear unless an ease is set.
Tween Jump(Node& node, Vec3 to, float seconds, JumpOptions options = {});
Tween JumpLocal(Node& node, Vec3 to, float seconds, JumpOptions options = {});

struct PunchOptions {
  int vibrato = 10;      ///< Swings a second.
  float elasticity = 1;  ///< How far it swings back past the start, from 0 to 1.
};
// A punch or a shake works on the local pose and ends where it began.
Tween PunchPosition(Node& node, Vec3 amount, float seconds, PunchOptions options = {});
Tween PunchRotation(Node& node, Vec3 amount, float seconds, PunchOptions options = {});
Tween PunchScale(Node& node, Vec3 amount, float seconds, PunchOptions options = {});

struct ShakeOptions {
  int vibrato = 10;       ///< Jolts a second.
  float randomness = 90;  ///< Degrees by which a jolt may stray from straight back.
  bool fadeOut = true;
};
Tween ShakePosition(Node& node, Vec3 strength, float seconds, ShakeOptions options = {});
Tween ShakeRotation(Node& node, Vec3 strength, float seconds, ShakeOptions options = {});
Tween ShakeScale(Node& node, Vec3 strength, float seconds, ShakeOptions options = {});

/// Any number, between two given values: `tween::Value(*this, 0, total, 1, [this](float v) { Show(v); })`.
Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

/// Any float, vector or colour behind a getter and a setter.
template <class T, class Get, class Set>
Tween Property(const Object& target, Get get, Set set, T to, float seconds) {
  return Make(target, seconds, [get, set, to]([[maybe_unused]] bool relative) -> Apply {
    const T from = get();
    T end = to;
    if constexpr (requires { from + to; }) end = relative ? from + to : to;
    return
        [set, from, end](float progress) { set(progress == 1 ? end : LerpUnclamped(from, end, progress)); };
  });
}

/// A public field of the target: `tween::Field(camera, &Camera::fieldOfView, 40.0f, 0.5f)`.
template <class Target, class Base, class T>
Tween Field(Target& target, T Base::*field, std::type_identity_t<T> to, float seconds) {
  return Property(
      target, [&target, field] { return target.*field; },
      [&target, field](T value) { target.*field = value; }, to, seconds);
}

}  // namespace tween
}  // namespace kestrow
