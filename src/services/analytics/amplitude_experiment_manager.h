#pragma once

#include <string>

#include "engine/base/event.h"

namespace kestrow {

/// Asks once a run which variant of each A/B experiment this device is in.
class AmplitudeExperimentManager {
 public:
  static void Init(const std::string& apiKey);
  /// `onComplete` runs when the fetch has ended, however it went.
  static void FetchVariants(Action onComplete = {});
  static bool IsFetched();
  /// The first read of each experiment is reported as an exposure.
  static std::string GetVariant(const std::string& flagKey, const std::string& defaultValue);
};

}  // namespace kestrow
