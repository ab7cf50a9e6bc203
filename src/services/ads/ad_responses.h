#pragma once

#include <any>
#include <functional>

namespace kestrow {

struct RewardedResponse {
  bool isRewardedCompleted = false;  ///< The reward is due: the ad was watched, or a ticket replaced it.
  int data = -1;                     ///< The caller's tag.
};

struct IntersititalResponse {
  bool isIntersititalCompleted = false;
  std::any data = -1;
};

using RewardedCallback = std::function<void(const RewardedResponse&)>;
using IntersititalCallback = std::function<void(const IntersititalResponse&)>;

}  // namespace kestrow
