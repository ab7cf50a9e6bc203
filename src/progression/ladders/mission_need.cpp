/*
 * Works out what each mission asks of the player and whether the saved rank or balance covers it.
 */
#include "progression/ladders/mission_need.h"

#include <algorithm>
#include <vector>

#include "core/persistence/data_model.h"

namespace kestrow {
namespace {

using enum MissionNeed::NeedType;

// The list's index is the mission. Missions 0 to 25 ask for ranks 0 to 12, two missions to a rank;
// 26 to 28 cost gold, and 29 to 38 cost 1 to 10 diamonds.
std::vector<MissionNeed> MissionNeeds() {
  constexpr int kRankMissions = 26, kDearest = 10;
  std::vector<MissionNeed> needs;
  for (int mission = 0; mission < kRankMissions; ++mission) needs.push_back({Rank, mission / 2});
  for (const int price : {100, 200, 500}) needs.push_back({Gold, price});
  for (int price = 1; price <= kDearest; ++price) needs.push_back({Diamond, price});
  return needs;
}

}  // namespace

bool MissionNeed::IsMet() const {
  if (needType == Rank) return DataModel::RankIndex >= amount;
  return (needType == Gold ? DataModel::GoldCount : DataModel::DiamondCount) >= amount;
}

MissionNeed NeedOfMission(int mission) {
  static const std::vector<MissionNeed> kNeeds = MissionNeeds();
  // Missions past the end keep the last price, so mission 50 costs 10 diamonds like mission 38.
  return kNeeds[std::clamp<int>(mission, 0, kNeeds.size() - 1)];
}

}  // namespace kestrow
