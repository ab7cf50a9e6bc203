#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

#include "engine/base/event.h"
#include "engine/routine/routine.h"

namespace kestrow {

/// The result of work that only has an end.
using Unit = std::monostate;

class TaskCancelled : public std::runtime_error {
 public:
  TaskCancelled() : std::runtime_error("the task was cancelled") {}
};

/// An answer that comes once, later. Copies share it. Main thread only.
template <class T = Unit>
class Task {
 public:
  /// True once it has a result, has failed or was cancelled.
  bool IsCompleted() const { return state_->result || state_->error; }
  bool HasSucceeded() const { return state_->result.has_value(); }

  /// Throws the task's error, or TaskCancelled. There is no result before IsCompleted.
  const T& Result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    return state_->result.value();
  }

  /// Calls back when it completes in any way; at once if it already has.
  void Then(std::function<void(const Task&)> callback) const {
    if (IsCompleted()) return callback(*this);
    state_->completed.Add(std::move(callback));
  }

  /// For a routine: `co_await task.Completion();` throws what Result would.
  Routine Completion() const { return Await(*this); }

 private:
  template <class>
  friend class AsyncCallbackAwaiter;

  struct State {
    std::optional<T> result;
    std::exception_ptr error;
    Event<const Task&> completed;
  };

  static Routine Await(Task task) {
    while (!task.IsCompleted()) co_await NextFrame();
    task.Result();
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// The answering end of a Task, for code that is handed its answer in a callback. Only the first of
/// Complete, Fail and Cancel counts.
template <class T = Unit>
class AsyncCallbackAwaiter {
 public:
  kestrow::Task<T> Task() const { return task_; }
  bool IsCompleted() const { return task_.IsCompleted(); }

  void Complete(T result = {}) const { Settle(std::move(result), nullptr); }
  void Fail(std::exception_ptr error) const { Settle(std::nullopt, error); }
  void Cancel() const { Fail(std::make_exception_ptr(TaskCancelled())); }

 private:
  void Settle(std::optional<T> result, std::exception_ptr error) const {
    if (IsCompleted()) return;
    const kestrow::Task<T> task = task_;  // A callback may destroy this awaiter.
    task.state_->result = std::move(result);
    task.state_->error = error;
    std::exchange(task.state_->completed, {}).Fire(task);
  }

  kestrow::Task<T> task_;
};

}  // namespace kestrow
