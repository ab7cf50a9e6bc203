#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/ease.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace kestrow {

/// A key of a `CutScene`'s pose track: where the node stands, in its parent's space, at that time.
struct PoseKey {
  float at = 0;  ///< Seconds from the start.
  Vec3 position;
  Vec3 euler;
  Ease ease = Ease::InOutQuad;  ///< Of the way from the key before to this one.
};

/// A node moved from key to key. Before the first key it stands at the first, after the last at the last.
struct PoseTrack {
  Handle<Node> node;
  std::vector<PoseKey> keys;  ///< In order of time.
};

/// Something done once, as the play passes its time: a clip started, a sound, a node shown.
struct Cue {
  float at = 0;
  std::function<void()> action;
};

/// An authored piece of a scene that plays on its own: nodes moved along their keys and cues fired at their
/// times, over `duration` seconds of scaled time. It does nothing until `Play`; `Stop` leaves everything as
/// it stands. The hijack's intro plays so:
///
///     auto& intro = plane.Add<CutScene>();
///     intro.duration = 5;
///     intro.tracks = {{caller, {{0, aisle}, {2.5f, seat, {0, 180, 0}}}}};
///     intro.cues = {{0, [&] { body.CrossFade("Walk", 0.1f); }},
///                   {2.5f, [&] { body.CrossFade("Sit", 0.2f); }}};
///     intro.Play();
class CutScene final : public Component {
 public:
  float duration = 0;
  std::vector<PoseTrack> tracks;
  std::vector<Cue> cues;  ///< In any order; those of one time fire in the order given.

  /// From its start, whether or not it is playing: every node takes its pose of time 0 and the cues of time
  /// 0 fire in the next frame's update.
  void Play();
  /// Where it stands; no cue fires after it.
  void Stop();
  bool IsPlaying() const { return playing_; }
  float Time() const { return time_; }

  /// Once it has reached its end, after the last cues.
  Event<> finished;

 private:
  void OnUpdate() override;
  /// Fires the cues after `from` up to and including `to`, and poses the tracks at `to`.
  void Show(float from, float to);

  float time_ = 0;
  float shownTo_ = -1;  ///< The time last shown; -1 before the first frame of a play.
  bool playing_ = false;
};

}  // namespace kestrow
