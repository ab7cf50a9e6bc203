#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace kestrow {

/// What took the time of a frame, written down only while a benchmark keeps it open, so that its slowest
/// frames can be told apart: a picture sent, a shadow map drawn again, a model built. Closed, each note
/// costs the test of a flag.
class FrameDiary {
 public:
  struct Entry {
    std::string what;
    double ms;
  };

  static void Open(bool open);
  static bool IsOpen() { return open_; }
  static void Note(std::string what, double ms);
  /// The notes since the last call, oldest first.
  static std::vector<Entry> Take();

 private:
  static inline bool open_ = false;
};

/// Notes its own life under the name that `name()` gives, which is asked for only while the diary is open.
template <typename Name>
class DiaryTimer {
 public:
  explicit DiaryTimer(Name name) : name_(std::move(name)) {
    if (FrameDiary::IsOpen()) start_ = std::chrono::steady_clock::now();
  }
  ~DiaryTimer() {
    if (!FrameDiary::IsOpen() || start_ == std::chrono::steady_clock::time_point()) return;
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start_;
    FrameDiary::Note(name_(), spent.count());
  }
  DiaryTimer(const DiaryTimer&) = delete;
  DiaryTimer& operator=(const DiaryTimer&) = delete;

 private:
  Name name_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace kestrow
