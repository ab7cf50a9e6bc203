#pragma once

#include <any>
#include <functional>

namespace kestrow {

inline constexpr int kNoAdData = -1;

struct RewardedResponse {
  bool isRewardedCompleted = false;  ///< The reward is due: the ad was watched, or a ticket replaced it.
  int data = kNoAdData;              ///< The caller's tag.
};

struct IntersititalResponse {
  bool isIntersititalCompleted = false;
  std::any data = kNoAdData;
};

using RewardedCallback = std::function<void(const RewardedResponse&)>;
using IntersititalCallback = std::function<void(const IntersititalResponse&)>;

}  // namespace kestrow
