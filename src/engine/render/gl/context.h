#pragma once

#include <functional>

namespace kestrow::gl {

/// The context that frames are drawn with, made current by whoever made it. A context is current on one
/// thread at a time, and the one that draws may hand it to another for a while.
class Context {
 public:
  virtual ~Context() = default;
  /// Makes it current on the calling thread, where no other thread has it. False if the platform refuses.
  virtual bool MakeCurrent() = 0;
  /// Leaves the calling thread with no context, once all that it asked for has been handed to the driver.
  virtual void Release() = 0;
};

/// Runs `logic` here while `work` runs on a thread of its own with the context current there, and makes it
/// current here again before returning, also when `logic` throws. `logic` must not call GL. Returns whether
/// `work` ran; what it throws is thrown here once `logic` is done.
bool LendWhile(Context& context, const std::function<void()>& work, const std::function<void()>& logic);

}  // namespace kestrow::gl
