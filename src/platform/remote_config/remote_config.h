#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/remote_config/config_value.h"

namespace kestrow {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { Invalid, Throttled, Error };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  FetchFailure reason = FetchFailure::Invalid;  ///< Only after a failure.
  std::string throttledUntil;                   ///< Only after a throttled one.
};

/// Tuning values kept on a server. Fetched values are not seen until they are activated.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// May throw instead of answering.
  virtual void CheckDependencies(std::function<void(bool available)> answer) = 0;
  /// Always asks the server; nothing is cached.
  virtual void Fetch(std::function<void(const FetchInfo&)> answer) = 0;
  virtual void Activate(std::function<void()> done) = 0;

  /// The values last activated, in this run or an earlier one.
  virtual ConfigValues AllValues() const = 0;
  /// An unknown key gives the empty text.
  virtual ConfigValue GetValue(std::string_view key) const = 0;

  /// Answers with nothing when the request fails.
  virtual void RequestInstallationToken(std::function<void(const std::optional<std::string>&)> answer) = 0;
};

}  // namespace kestrow
