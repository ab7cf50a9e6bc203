#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/routine/delay.h"
#include "engine/routine/routine_run.h"

namespace kestrow {

struct PendingDelay : Object {
  using Object::Retire;

  Action action;
  TimeBase base = TimeBase::Scaled;
  double dueAt = 0;
  std::int64_t madeInFrame = 0;
};

/// Owns the running routines and delays, and resumes them in the order in which they were started.
class Scheduler : public CurrentInstance<Scheduler> {
 public:
  RoutineHandle Start(Component& host, Routine routine);
  PendingDelay& AddDelay() { return *delays_.emplace_back(std::make_unique<PendingDelay>()); }

  void ResumeRoutines();
  void ResumeWaitingFor(Wait::Kind kind);
  void FireDelays(bool suspended);

  /// Frees what has ended. Only between frames, when no routine is on the call stack.
  void Sweep();

 private:
  std::vector<std::unique_ptr<RoutineRun>> runs_;
  std::vector<std::unique_ptr<PendingDelay>> delays_;
};

}  // namespace kestrow
