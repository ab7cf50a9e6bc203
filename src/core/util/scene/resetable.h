#pragma once

namespace kestrow {

/// A part of a level that the level's root puts back for a new run.
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void Reseting() = 0;
};

}  // namespace kestrow
