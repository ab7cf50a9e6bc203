#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/routine.h"

namespace kestrow {

class Component;

/// A started routine, with the routines that it is inside of and what it waits for. Engine-private.
class RoutineRun : public Object {
 public:
  RoutineRun(Component& host, Routine routine);

  bool IsRunning() const;
  void Stop() { Retire(); }

  /// Runs to the next wait or to the end.
  void Resume();
  void ResumeIfDue();
  void ResumeIfWaitingFor(Wait::Kind kind);

  void Await(Wait wait);
  void Enter(Routine inner);

 private:
  struct Level {
    Routine routine;
    std::int64_t enteredInFrame;
  };

  bool MayResume() const;
  bool IsWaitOver();
  void RunInnermost();

  Handle<Component> host_;
  int hostEpoch_;
  std::vector<Level> stack_;
  Wait wait_;
  bool waiting_ = false;
  std::int64_t waitBeganInFrame_ = 0;
};

}  // namespace kestrow
