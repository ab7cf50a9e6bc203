#include "engine/audio/clip_preparer.h"

namespace kestrow {

void ClipPreparer::Add(AudioClipPtr clip) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(clip));
  added_.notify_one();
}

AudioClipPtr ClipPreparer::Next(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  added_.wait(lock, stop, [this] { return !waiting_.empty(); });
  if (stop.stop_requested()) return nullptr;
  AudioClipPtr clip = std::move(waiting_.front());
  waiting_.pop_front();
  return clip;
}

void ClipPreparer::Work(const std::stop_token& stop) {
  while (const AudioClipPtr clip = Next(stop)) {
    try {
      clip->Samples();
    } catch (const std::exception&) {
      // The clip stays unmade, so the fault comes up again on the main thread, which can log it.
    }
  }
}

}  // namespace kestrow
