#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/base/object.h"
#include "engine/frame/time.h"

namespace kestrow {

/// Holds the local services' answers back, so that like a real service's they never come inside the call.
/// It counts logic frames, also those in which a system overlay suspends the game.
class AnswerQueue final : public Object {
 public:
  /// Runs `answer` in `frames` frames, and in the next at the earliest. Those due together keep their order.
  void After(int frames, std::function<void()> answer);
  void Next(std::function<void()> answer) { After(1, std::move(answer)); }

 private:
  void Deliver();

  bool listening_ = false;
  std::int64_t frame_ = 0;
  std::multimap<std::int64_t, std::function<void()>> waiting_;
};

}  // namespace kestrow
