#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace kestrow {

/// A thread of its own that does what it is asked, one task after another in the order asked. What a task
/// throws reaches whoever takes its answer. The thread stops with the worker, after the task in hand.
class Worker {
 public:
  template <class Work>
  std::future<std::invoke_result_t<Work>> Ask(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto answer = task->get_future();
    const std::lock_guard lock(mutex_);
    waiting_.emplace_back([task] { (*task)(); });
    added_.notify_one();
    return answer;
  }

 private:
  void Work(const std::stop_token& stop) {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        added_.wait(lock, stop, [this] { return !waiting_.empty(); });
        if (stop.stop_requested()) return;
        task = std::move(waiting_.front());
        waiting_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<std::function<void()>> waiting_;
  std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace kestrow
