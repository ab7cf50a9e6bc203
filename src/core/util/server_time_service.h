#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kestrow {

/// Asks the time server once, when it is created, and sets QuorDateUtils by the answer. There is no retry:
/// after a failure, which is logged, the game keeps to the device's clock for the run.
class ServerTimeService : public Component {
 public:
  /// `error` is empty when the clock has been set.
  using Done = std::function<void(const std::string& error)>;

  std::string remoteURL;

  /// One fetch, which goes on even if this is destroyed. A bad address fails inside the call.
  void InitializeAsync(Done done) const;

 private:
  void OnCreate() override;
};

}  // namespace kestrow
