#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kestrow {

inline constexpr int kSampleRate = 44100;

/// One channel at kSampleRate.
using Pcm = std::vector<std::int16_t>;

/// A named sound whose samples are made when they are first wanted, which without a device is never.
class AudioClip {
 public:
  /// `make` runs at most once, on any thread, so it must own everything it reads.
  AudioClip(std::string name, float seconds, std::function<Pcm()> make)
      : name_(std::move(name)), seconds_(seconds), make_(std::move(make)) {}

  const std::string& Name() const { return name_; }
  float Seconds() const { return seconds_; }

  /// Makes the samples, or waits for the thread that is making them. They never move afterwards.
  const Pcm& Samples() const {
    std::call_once(made_, [this] { samples_ = make_(); });
    return samples_;
  }

 private:
  std::string name_;
  float seconds_;
  std::function<Pcm()> make_;
  mutable std::once_flag made_;
  mutable Pcm samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace kestrow
