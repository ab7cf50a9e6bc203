/*
 * Plays a cut scene by moving a clock and showing the stretch of time it has passed. Each update
 * poses the tracks at the new time first and then fires the cues in that stretch, so an action
 * sees the nodes already in place.
 */
#include "engine/animation/cut_scene.h"

#include <algorithm>
#include <utility>

#include "engine/frame/time.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

void PoseAt(Node& node, const PoseTrack& track, float time) {
  const std::vector<PoseKey>& keys = track.keys;
  // With keys at 0 and 2.5, a time of 2.5 finds no later key and holds the last pose.
  const auto next = std::ranges::find_if(keys, [time](const PoseKey& key) { return key.at > time; });
  if (next == keys.begin() || next == keys.end()) {
    const PoseKey& held = next == keys.begin() ? keys.front() : keys.back();
    node.SetLocalPosition(held.position).SetLocalRotation(FromEuler(held.euler));
    return;
  }
  const PoseKey& from = *(next - 1);
  const float span = next->at - from.at;
  const float fraction = Eased(next->ease, span > 0 ? (time - from.at) / span : 1);
  node.SetLocalPosition(LerpUnclamped(from.position, next->position, fraction))
      .SetLocalRotation(Slerp(FromEuler(from.euler), FromEuler(next->euler), fraction));
}

}  // namespace

void CutScene::Play() {
  playing_ = true;
  time_ = 0;
  for (const PoseTrack& track : tracks) {
    if (track.node && !track.keys.empty()) PoseAt(*track.node, track, 0);
  }
  shownTo_ = -1;
}

void CutScene::Stop() { playing_ = false; }

void CutScene::OnUpdate() {
  if (!playing_) return;
  // The first frame after Play shows time 0 itself, so that the cues of the start fire.
  if (shownTo_ >= 0) time_ = std::min(time_ + kestrow::Time::Delta(), duration);
  // On the first frame this yields -1, so a cue at exactly 0 counts as passed.
  const float from = std::exchange(shownTo_, time_);
  Show(from, time_);
  // Asked again because a cue may have called Stop, which also keeps `finished` from firing. The
  // flag is cleared before the event, so a listener can call Play again.
  if (playing_ && time_ >= duration) {
    playing_ = false;
    finished.Fire();
  }
}

void CutScene::Show(float from, float to) {
  for (const PoseTrack& track : tracks) {
    if (track.node && !track.keys.empty()) PoseAt(*track.node, track, to);
  }
  std::vector<const Cue*> due;
  for (const Cue& cue : cues) {
    if (cue.at > from && cue.at <= to) due.push_back(&cue);
  }
  std::ranges::stable_sort(due, {}, &Cue::at);
  for (const Cue* cue : due) {
    if (!playing_) return;
    if (cue->action) cue->action();
  }
}

}  // namespace kestrow
