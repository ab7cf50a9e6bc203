#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calls/param.h"
#include "platform/remote_config/config_value.h"

namespace kestrow {

/// Fetches the remote configuration once at start-up. What the keys mean is the shell's business.
class FirebaseManager {
 public:
  struct RemoteConfigResponse {
    std::optional<ConfigValues> remoteConfig;  ///< None in a failure.
    bool isSuccess = false;
  };
  using ConfigCallback = std::function<void(const RemoteConfigResponse&)>;

  /// `callback` is answered at most once: with the values, or with a failure when the service is unavailable
  /// or throttles. Any other failed fetch is retried every three seconds, for as long as it takes.
  static void Init(ConfigCallback callback);
  /// True from the first successful fetch on.
  static bool initialized();

  /// Before this run's activation, the value that the last run activated.
  static ConfigValue GetValue(std::string_view key);
  /// To the second analytics sink. Dropped until `initialized`.
  static void SendFireBaseEvent(const std::string& name, const Params& params);
};

}  // namespace kestrow
