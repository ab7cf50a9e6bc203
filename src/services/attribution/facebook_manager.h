#pragma once

#include <string>

#include "platform/ads/ad_types.h"

namespace kestrow {

/// Starts the social service. Its events are dropped until that has worked.
class FacebookManager {
 public:
  static void Init();

  static void SendAdImpressionEvent(const AdInfo& impression);
  static void SendLevelEvent(int level);
  static void SendAdEvent(const std::string& adType);
  static void SendQuitTimeEvent(int start, int end);
};

}  // namespace kestrow
