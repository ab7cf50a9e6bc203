#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

/// The running components of one kind, for the system that drives them, in the order in which they began to
/// run. They join in OnEnable and leave in OnDisable, so inactive ones cost nothing.
template <class T>
class Roster {
 public:
  void Join(T& member) { members_.push_back(&member); }
  void Leave(T& member) { std::erase(members_, &member); }

  /// Copy it before calling game code, which may change it.
  const std::vector<T*>& Members() const { return members_; }

  /// Safe whatever `visit` activates or destroys. Skips scenes that an overlay has suspended.
  template <class Visitor>
  void ForEach(Visitor visit) const {
    for (T* member : std::vector(members_)) {
      if (member->IsRunning() && !member->GetNode().IsSuspended()) visit(*member);
    }
  }

 private:
  std::vector<T*> members_;
};

}  // namespace kestrow
