/*
 * Brings authored clips, built in code or read from a record, into one form and samples them at a
 * time. Keys of each type are widened to Vec3, so one sampler serves all channels. ReadClip only
 * gathers what the record holds; sorting, dropping empty tracks and settling the length happen
 * when the clip is handed to SharedClip, whose constructor runs Finished. Track::At relies on keys
 * being in order of time.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/data/record.h"

namespace kestrow {
namespace {

template <class T>
std::vector<Keyframe<Vec3>> Widened(const std::vector<Keyframe<T>>& keys) {
  std::vector<Keyframe<Vec3>> wide;
  for (const Keyframe<T>& key : keys)
    wide.push_back({key.time, Vec3(static_cast<float>(key.value)), key.ease});
  return wide;
}

Clip Finished(Clip clip) {
  // Goes first, because the loop below takes the last key of each track that is left.
  std::erase_if(clip.tracks, [](const Track& track) { return track.keys.empty(); });
  for (Track& track : clip.tracks) {
    std::ranges::stable_sort(track.keys, {}, &Keyframe<Vec3>::time);
    clip.length = std::max(clip.length, track.keys.back().time);
  }
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
  // Event times are divided by the length during playback, so it must stay above 0.
  if (clip.length <= 0) clip.length = 1;
  return clip;
}

Ease ReadEase(const Record& name) {
  // A key without a third entry gets the same default as a key written in code.
  if (!name.Exists()) return Keyframe<float>().ease;
  const std::optional<Ease> ease = EaseNamed(name.Text());
  if (!ease) name.Fail("is not the name of an ease");
  return *ease;
}

template <class T>
std::vector<Keyframe<T>> ReadKeys(const Record& keys, T (Record::*read)() const) {
  return keys.List([&](const Record& key) {
    return Keyframe<T>{key[0].Float(), (key[1].*read)(), ReadEase(key[2])};
  });
}

}  // namespace

Track Track::Move(std::string node, std::vector<Keyframe<Vec3>> offsets) {
  return {Channel::Position, std::move(node), std::move(offsets)};
}

Track Track::Turn(std::string node, std::vector<Keyframe<Vec3>> degrees) {
  return {Channel::Rotation, std::move(node), std::move(degrees)};
}

Track Track::Scale(std::string node, std::vector<Keyframe<Vec3>> factors) {
  return {Channel::Scale, std::move(node), std::move(factors)};
}

Track Track::Show(std::string node, const std::vector<Keyframe<bool>>& shown) {
  return {Channel::Active, std::move(node), Widened(shown)};
}

Track Track::Value(std::string property, const std::vector<Keyframe<float>>& values) {
  return {Channel::Value, std::move(property), Widened(values)};
}

Vec3 Track::At(float seconds) const {
  if (keys.empty()) return {};
  if (seconds >= keys.back().time) return keys.back().value;
  if (seconds < keys.front().time) return keys.front().value;
  // The returns above leave a time inside the keys, so there is a key on both sides. Since `to` is
  // strictly later than `seconds`, two keys at one time never give a zero divisor. With keys at 0,
  // 0.3 and 0.8, a time of 0.5 lies 0.4 of the way from the second to the third.
  const auto to = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<Vec3>::time);
  const auto from = to - 1;
  // Visibility does not blend: it holds the earlier key until the next one is reached.
  if (channel == Channel::Active) return from->value;
  return LerpUnclamped(from->value, to->value,
                       Eased(to->ease, (seconds - from->time) / (to->time - from->time)));
}

SharedClip::SharedClip(Clip clip) : clip_(std::make_shared<const Clip>(Finished(std::move(clip)))) {}

ClipEvent ReadClipEvent(const Record& event) {
  return {event[0].Float(), event[1].Text(), event[2].Float(0)};
}

Clip ReadClip(const Record& record) {
  Clip clip{.length = record["length"].Float(0),
            .loop = record["loop"].Bool(false),
            .events = record["events"].List(ReadClipEvent)};
  const auto readTracks = [&]<class T>(std::string_view field, auto make, T (Record::*read)() const) {
    for (const auto& [target, keys] : record[field].Fields()) {
      clip.tracks.push_back(make(target, ReadKeys(keys, read)));
    }
  };
  readTracks("move", Track::Move, &Record::Vector3);
  readTracks("turn", Track::Turn, &Record::Vector3);
  readTracks("scale", Track::Scale, &Record::Vector3);
  readTracks("show", Track::Show, &Record::Bool);
  readTracks("value", Track::Value, &Record::Float);
  return clip;
}

}  // namespace kestrow
