#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/handle.h"

namespace kestrow {

class RoutineRun;

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { Seconds, RealSeconds, Predicate, PhysicsStep, EndOfFrame };

  explicit Wait(Kind kind = Kind::Seconds, double seconds = 0, std::function<bool()> isOver = {})
      : kind(kind), seconds(seconds), isOver(std::move(isOver)) {}

  Kind kind;
  double seconds;
  std::function<bool()> isOver;
};

// These resume in a later frame, even after zero seconds or on a predicate that is already true.
inline Wait NextFrame() { return Wait(); }
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }

template <class Predicate>
Wait Until(Predicate isOver) {
  // GCC 12 copies a temporary inside `co_await` byte by byte and destroys it twice.
  static_assert(std::is_trivially_copyable_v<Predicate>,
                "capture by reference: the routine's locals outlive the wait");
  return Wait(Wait::Kind::Predicate, 0, isOver);
}

template <class Predicate>
Wait While(Predicate goesOn) {
  return Until([goesOn] { return !goesOn(); });
}

// These resume the next time that the frame loop reaches that point.
inline Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

/// Refers to a started routine. Awaiting it waits for that routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<RoutineRun> run) : run_(run) {}

  bool IsRunning() const;
  /// Harmless when it has ended or never began. From inside the routine, it ends at its next wait.
  void Stop() const;

 private:
  Handle<RoutineRun> run_;
};

/// Work spread over frames. Calling the function only prepares it; `Component::StartRoutine` runs it.
///
///     Routine Gate::Cycle(float openFor) {
///       Open();
///       co_await Seconds(openFor);
///       co_await Close();   // Another routine.
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);
    std::suspend_always await_transform(RoutineHandle other);

    RoutineRun* run = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineRun;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

template <class T>
inline constexpr bool kSafeInRoutine = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

}  // namespace kestrow

/// Refuses, at compile time, the routines that would dangle: those that take references, and lambdas,
/// whose captures die with the expression. A member function of an Object is fine.
template <class First, class... Rest>
struct std::coroutine_traits<kestrow::Routine, First, Rest...> {
  static_assert(kestrow::kSafeInRoutine<First> ||
                    std::is_base_of_v<kestrow::Object, std::remove_reference_t<First>>,
                "a routine is a free function or a member of an Object, and takes its arguments by value");
  static_assert((kestrow::kSafeInRoutine<Rest> && ...),
                "a routine takes its arguments by value: pass a Handle");
  using promise_type = kestrow::Routine::promise_type;
};
