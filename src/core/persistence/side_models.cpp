/*
 * Looks up a mission's rewards in the saved tables, where each getter names its table and the
 * reward to use when that table is empty.
 */
#include "core/persistence/side_models.h"

#include <algorithm>

namespace kestrow::TribuneUIDataModel {
namespace {

// Clamps an index at either end: with 20 coin rewards, mission 25 reads entry 19 and mission -1
// reads entry 0. The empty table is handled first, because its upper bound would be -1, and
// std::clamp needs bounds in order.
int GetRewardFromArray(const QuorIntArray& arr, int missionIdx, int fallback) {
  return arr.Size() == 0 ? fallback : arr[std::clamp(missionIdx, 0, arr.Size() - 1)];
}

}  // namespace

int GetCoinRewardForMission(int missionIdx) {
  return GetRewardFromArray(TribuneCoinRewards, missionIdx, 100);
}
int GetDiamondRewardForMission(int missionIdx) {
  return GetRewardFromArray(TribuneDiamondRewards, missionIdx, 1);
}
int GetBadgeRewardForMission(int missionIdx) {
  return GetRewardFromArray(TribuneBadgeRewards, missionIdx, 50);
}
int GetXPRewardForMission(int missionIdx) { return GetRewardFromArray(TribuneXPRewards, missionIdx, 10); }

}  // namespace kestrow::TribuneUIDataModel
