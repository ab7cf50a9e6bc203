/*
 * Builds the tweens that move, turn and scale a node. The public functions mostly pick a channel
 * and pass it to a shared builder, which wraps reading and writing that channel in callbacks for
 * Property or Make. Builders on Make read the start pose when the tween begins, not when it is
 * created, so a tween waiting in a sequence starts from wherever the node is by then. The
 * callbacks hold the node by reference, which works because it is also the tween's target.
 */
#include "engine/tween/pose_channel.h"
#include "engine/tween/tweens.h"

namespace kestrow::tween {
namespace {

Tween Glide(Node& node, VectorChannel channel, Vec3 to, float seconds) {
  const auto get = [&node, channel] { return channel.Get(node); };
  const auto set = [&node, channel](Vec3 value) { channel.Set(node, value); };
  return Property(node, get, set, to, seconds);
}

Tween GlideAlong(Node& node, VectorChannel channel, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto get = [&node, channel, index] { return channel.Get(node)[index]; };
  // Reads the whole vector afresh at each step and replaces one component, so tweens on X and Y of
  // the same node can run together without undoing each other.
  const auto set = [&node, channel, index](float value) {
    Vec3 vector = channel.Get(node);
    vector[index] = value;
    channel.Set(node, vector);
  };
  return Property(node, get, set, to, seconds);
}

// Reads the start rotation at once, so call it from within a Begin. Progress beyond 1 turns past
// the goal, as overshooting eases need.
Apply TurnFromHere(Node& node, RotationChannel channel, Quat to) {
  return [&node, channel, from = channel.Get(node), to](float t) {
    channel.Set(node, SlerpUnclamped(from, to, t));
  };
}

Tween TurnToAngles(Node& node, RotationChannel rotation, VectorChannel angles, Vec3 to, float seconds) {
  return Make(node, seconds, [=, &node](bool relative) -> Apply {
    // Relative turns add up angles, since a quaternion cannot tell 720 degrees from none. With
    // `to` at 720 about one axis, t = 0.25 stands 180 degrees past the start.
    if (relative) return [=, &node, from = angles.Get(node)](float t) { angles.Set(node, from + to * t); };
    // Ending on the angles themselves lets them read back as given.
    return [=, &node, turn = TurnFromHere(node, rotation, FromEuler(to))](float t) {
      t == 1 ? angles.Set(node, to) : turn(t);
    };
  });
}

Tween TurnTowards(Node& node, Vec3 point, Vec3 axesKept, float seconds) {
  return Make(node, seconds, [=, &node](bool) {
    // A 0 in `axesKept` drops that axis: from the origin, Face towards (3, 5, 4) uses (3, 0, 4)
    // and looks along (0.6, 0, 0.8). The direction is taken once, so later movement of the node
    // does not change the goal. With no direction left, the node keeps its rotation.
    const Vec3 direction = Normalized((point - node.Position()) * axesKept);
    return TurnFromHere(node, kRotation, direction == Vec3(0) ? node.Rotation() : LookRotation(direction));
  });
}

Tween Hop(Node& node, VectorChannel channel, Vec3 to, float seconds, JumpOptions options) {
  const auto begin = [=, &node](bool relative) -> Apply {
    const Vec3 from = channel.Get(node);
    return [=, &node, end = relative ? from + to : to](float t) {
      // Each jump runs through a phase from 0 to 1, and 4 * phase * (1 - phase) is a parabola with
      // its peak of 1 in the middle. With 2 jumps of height 3, t = 0.25 gives phase 0.5 and a lift
      // of 3.
      const float phase = Repeat(t * std::max(options.jumps, 1), 1);
      channel.Set(node, LerpUnclamped(from, end, t) + kUp * (4 * options.height * phase * (1 - phase)));
    };
  };
  // Another ease would make the jumps differ in length. A later SetEase by the caller still
  // replaces this one.
  return Make(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Node& node, Vec3 to, float seconds) { return Glide(node, kPosition, to, seconds); }
Tween MoveLocal(Node& node, Vec3 to, float seconds) { return Glide(node, kLocalPosition, to, seconds); }
Tween Move(Node& node, Axis axis, float to, float seconds) {
  return GlideAlong(node, kPosition, axis, to, seconds);
}

Tween MoveLocal(Node& node, Axis axis, float to, float seconds) {
  return GlideAlong(node, kLocalPosition, axis, to, seconds);
}

Tween Rotate(Node& node, Vec3 euler, float seconds) {
  return TurnToAngles(node, kRotation, kEuler, euler, seconds);
}

Tween RotateLocal(Node& node, Vec3 euler, float seconds) {
  return TurnToAngles(node, kLocalRotation, kLocalEuler, euler, seconds);
}

Tween RotateTo(Node& node, Quat rotation, float seconds) {
  return Make(node, seconds, [&node, rotation](bool) { return TurnFromHere(node, kRotation, rotation); });
}

Tween RotateLocalTo(Node& node, Quat rotation, float seconds) {
  return Make(node, seconds,
              [&node, rotation](bool) { return TurnFromHere(node, kLocalRotation, rotation); });
}

Tween LookAt(Node& node, Vec3 point, float seconds) { return TurnTowards(node, point, {1, 1, 1}, seconds); }
Tween Face(Node& node, Vec3 point, float seconds) { return TurnTowards(node, point, {1, 0, 1}, seconds); }

Tween Scale(Node& node, Vec3 to, float seconds) { return Glide(node, kLocalScale, to, seconds); }
Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
Tween Scale(Node& node, Axis axis, float to, float seconds) {
  return GlideAlong(node, kLocalScale, axis, to, seconds);
}

Tween Jump(Node& node, Vec3 to, float seconds, JumpOptions options) {
  return Hop(node, kPosition, to, seconds, options);
}

Tween JumpLocal(Node& node, Vec3 to, float seconds, JumpOptions options) {
  return Hop(node, kLocalPosition, to, seconds, options);
}

// The start is the given number, not something read from the target, which serves as the object
// that the tween is tied to.
Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Property(
      target, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace kestrow::tween
