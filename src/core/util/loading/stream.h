#pragma once

#include "core/util/timing/async_callback_awaiter.h"

namespace kestrow {

/// Work that yields one value or an error. It is done afresh for each subscription, and goes on to its end
/// whether or not the subscriber keeps the task.
template <class T = Unit>
class Stream {
 public:
  using Work = std::function<void(AsyncCallbackAwaiter<T> subscriber)>;

  explicit Stream(Work work) : work_(std::move(work)) {}

  Task<T> Subscribe() const {
    const AsyncCallbackAwaiter<T> subscriber;
    try {
      work_(subscriber);
    } catch (const std::exception&) {
      subscriber.Fail(std::current_exception());
    }
    return subscriber.Task();
  }

 private:
  Work work_;
};

}  // namespace kestrow
