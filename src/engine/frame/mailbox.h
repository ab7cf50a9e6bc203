#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/event.h"

namespace kestrow {

/// Carries answers from any thread to the main one.
class Mailbox {
 public:
  void Post(Action answer) {
    const std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }

  /// What is posted meanwhile waits for the next delivery.
  void Deliver() {
    for (const Action& answer : Take()) Guard("an answer from the platform", nullptr, answer);
  }

 private:
  std::vector<Action> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
  }

  std::mutex mutex_;
  std::vector<Action> answers_;
};

}  // namespace kestrow
