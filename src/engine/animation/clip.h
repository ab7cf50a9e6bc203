#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/ease.h"
#include "engine/math/vector.h"

namespace kestrow {

class Record;

template <class T>
struct Keyframe {
  float time = 0;  ///< Seconds.
  T value{};
  Ease ease = Ease::InOutSine;  ///< Of the way from the key before to this one.
};

enum class Channel { Position, Rotation, Scale, Active, Value };

/// One property over time, held before its first key and after its last. `node` names a node anywhere under
/// the animator, or the animator's own when empty; a track whose node is missing does nothing.
///
/// Move, Turn and Scale are measured from the node's rest pose, so one clip fits figures of any build.
struct Track {
  /// Added to the rest position, in the parent's axes.
  static Track Move(std::string node, std::vector<Keyframe<Vec3>> offsets);
  /// Euler degrees about the node's own rest axes. Angles run as written: 0 to 360 is a full turn.
  static Track Turn(std::string node, std::vector<Keyframe<Vec3>> degrees);
  /// Multiplies the rest scale.
  static Track Scale(std::string node, std::vector<Keyframe<Vec3>> factors);
  /// Shows or hides the node at each key.
  static Track Show(std::string node, const std::vector<Keyframe<bool>>& shown);
  /// Any number that the animator has been given under this name by Animator::Bind.
  static Track Value(std::string property, const std::vector<Keyframe<float>>& values);

  Vec3 At(float seconds) const;

  Channel channel = Channel::Position;
  std::string target;
  std::vector<Keyframe<Vec3>> keys;  ///< Active and Value use x alone.
};

struct ClipEvent {
  float time = 0;  ///< Seconds.
  std::string name;
  float number = 0;  ///< Handed to the listeners.
};

/// A piece of motion:
///
///     Clip{.loop = true,
///          .tracks = {Track::Turn("ArmR", {{0, {}}, {0.3f, {0, 0, 140}, Ease::OutBack}, {0.8f, {}}})},
///          .events = {{0.3f, "Waved"}}}
struct Clip {
  float length = 0;  ///< Seconds. Never less than the last key or event; a still pose counts as one second.
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

/// A finished clip: keys and events in order, length settled. Cheap to copy; empty by default.
class SharedClip {
 public:
  SharedClip() : SharedClip(Clip{}) {}
  SharedClip(Clip clip);  // NOLINT(google-explicit-constructor): a clip is written where one is wanted.

  const Clip& operator*() const { return *clip_; }
  const Clip* operator->() const { return clip_.get(); }

 private:
  std::shared_ptr<const Clip> clip_;
};

/// Every field may be left out. A key is [time, value] or [time, value, ease].
///
///     {"length": 0.8, "loop": true,
///      "turn": {"ArmR": [[0, [0, 0, 0]], [0.3, [0, 0, 140], "OutBack"]]}, "move": {}, "scale": {},
///      "show": {"Star": [[0, false], [0.3, true]]}, "value": {"alpha": [[0, 0], [0.8, 1]]},
///      "events": [[0.3, "Waved"], [0.5, "ShakeCam", 2]]}
Clip ReadClip(const Record& record);
ClipEvent ReadClipEvent(const Record& event);

}  // namespace kestrow
