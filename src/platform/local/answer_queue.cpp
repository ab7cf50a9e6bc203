#include "platform/local/answer_queue.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace kestrow {

void AnswerQueue::After(int frames, std::function<void()> answer) {
  // Not in the constructor: the platform may be made before the engine.
  if (Engine::Exists() && !std::exchange(listening_, true)) {
    Engine::Current().frameStarted.Add(*this, &AnswerQueue::Deliver);
  }
  waiting_.emplace(frame_ + std::max(frames, 1), std::move(answer));
}

void AnswerQueue::Deliver() {
  ++frame_;
  while (!waiting_.empty() && waiting_.begin()->first <= frame_) {
    const auto due = waiting_.extract(waiting_.begin());
    Guard("a service's answer", nullptr, due.mapped());
  }
}

}  // namespace kestrow
