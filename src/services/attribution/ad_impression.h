#pragma once

#include "platform/ads/ad_types.h"
#include "platform/calls/param.h"

namespace kestrow {

// The social service and the second analytics sink take the same event for a paid impression.
inline constexpr const char* kAdImpressionEvent = "ad_impression";

inline Params AdImpressionParams(const AdInfo& impression) {
  return {{"ad_platform", "AppLovin"},         {"ad_source", impression.network},
          {"ad_unit_name", impression.unitId}, {"ad_format", impression.format},
          {"value", impression.revenue},       {"currency", "USD"}};
}

}  // namespace kestrow
