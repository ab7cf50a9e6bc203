#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/audio_clip.h"

namespace kestrow {

/// Makes the samples of clips on a thread of its own, in the order given. When it is destroyed it
/// finishes the clip in hand and drops the rest.
class ClipPreparer {
 public:
  void Add(AudioClipPtr clip);

 private:
  /// Null when told to stop.
  AudioClipPtr Next(const std::stop_token& stop);
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<AudioClipPtr> waiting_;
  std::jthread worker_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace kestrow
