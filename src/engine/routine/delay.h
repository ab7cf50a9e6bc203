#pragma once

#include "engine/base/event.h"
#include "engine/frame/time.h"

namespace kestrow {

struct PendingDelay;

/// A call made later that belongs to no node, so only `Cancel` stops it. Dropping this value does not.
/// Prefer `Component::After`; here the action must capture only values and handles.
class Delay {
 public:
  Delay() = default;
  /// Starts at once, and fires in a later frame even after zero seconds.
  Delay(float seconds, Action action, TimeBase base = TimeBase::Scaled);

  bool IsPending() const { return static_cast<bool>(pending_); }
  void Cancel() const;

 private:
  Handle<PendingDelay> pending_;
};

}  // namespace kestrow
