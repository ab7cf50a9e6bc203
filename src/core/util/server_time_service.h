#pragma once

#include <string>

#include "core/util/timing/async_callback_awaiter.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Asks the time server once, when it is created, and sets QuorDateUtils by the answer. There is no retry:
/// after a failure, which is logged, the game keeps to the device's clock for the run.
class ServerTimeService : public Component {
 public:
  std::string remoteURL;  ///< Its host is a setting: see `Web::UrlOf`.

  /// One fetch, which goes on even if this is destroyed. The task fails with the reason.
  Task<> InitializeAsync() const;

 private:
  void OnCreate() override;
};

}  // namespace kestrow
