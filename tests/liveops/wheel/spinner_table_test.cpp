/*
 * Checks how the wheel's reward pools are settled from the shipped data and a JSON override, then
 * how segments are rolled, a winner is picked and rewards are packed. The override sits in a
 * static string, which Resolve sets before it builds the table. Rolls and spins are random, so the
 * tests of the full wheel and of the winner repeat them.
 */
#include "liveops/wheel/spinner_table.h"

#include <gmock/gmock.h>

#include "engine/data/record.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using Table = LuckySpinnerTableConfig;

class SpinnerTable : public EngineFixture {
 protected:
  // The override is static and outlives the fixture; left set, it would reach tests that run later
  // in the same process.
  ~SpinnerTable() override { LuckySpinnerRemoteOverrides::TableJson.clear(); }

  Table Resolve(std::string json) const {
    LuckySpinnerRemoteOverrides::TableJson = std::move(json);
    return Table::Resolve(shipped);
  }

  const LuckySpinnerData shipped{.pools = ReadSpinnerPools(Record::Load("liveops/wheel.json"))};
};

TEST_F(SpinnerTable, RollsEightDifferentSegmentsTierByTier) {
  for (int roll = 0; roll < 20; ++roll) {
    const SpinnerRewards wheel = Resolve("").RollFreshWheel();
    std::vector<int> tiers;
    for (const SpinnerReward& segment : wheel) {
      tiers.push_back(static_cast<int>(segment.tier));
      EXPECT_EQ(std::ranges::count(wheel, segment), 1);
    }
    EXPECT_THAT(tiers, ElementsAre(0, 0, 0, 0, 1, 1, 2, 3));
  }
}

TEST_F(SpinnerTable, AShortPoolRepeatsItsLastDraw) {
  const SpinnerRewards wheel =
      Resolve(R"({"tiers": [null, {"picksPerDay": 4, "rewards": [{"amount": 1}, {"amount": 2}]}]})")
          .RollFreshWheel();
  // The four segments come from the second tier's two rewards: both are drawn once, then the last
  // one twice more, as a, b, b, b.
  ASSERT_EQ(wheel.size(), 4u);
  EXPECT_NE(wheel[0], wheel[1]);
  EXPECT_EQ(std::ranges::count(wheel, wheel[1]), 3);
}

TEST_F(SpinnerTable, TheWinnerGoesByWeightOrEvenlyWithoutAny) {
  const auto tally = [](const SpinnerRewards& wheel) {
    std::vector<double> shares(wheel.size());
    // Over 4000 spins a share strays by about 0.008 at one standard deviation, so the 0.03 allowed
    // leaves little room for chance failures.
    for (int spin = 0; spin < 4000; ++spin) shares.at(PickWeightedTargetIndex(wheel)) += 1 / 4000.0;
    return shares;
  };
  const auto about = [](double share) { return testing::DoubleNear(share, 0.03); };
  EXPECT_THAT(tally({{.weight = 0}, {.weight = 3}, {.weight = -9}, {.weight = 1}}),
              ElementsAre(0, about(0.75), 0, about(0.25)));
  EXPECT_THAT(tally({{.weight = 0}, {.weight = -1}}), ElementsAre(about(0.5), about(0.5)));
}

TEST_F(SpinnerTable, AnUnusableOverrideLeavesTheShippedTable) {
  for (const char* json :
       {" \n", "{", "7", "{}", R"({"tiers": 3})", R"({"tiers": [{"rewards": [{"amount": "x"}]}]})"}) {
    const Table table = Resolve(json);
    EXPECT_EQ(table.Pools, shipped.pools) << json;
    EXPECT_EQ(table.PicksPerTier, Table::kDefaultPicks) << json;
  }
}

TEST_F(SpinnerTable, APartialOverrideIsFilledInTierByTier) {
  const Table table =
      Resolve(R"({"tiers": [{"picksPerDay": -2, "rewards": [{"type": 99}]}, {"picksPerDay": 3}]})");
  EXPECT_THAT(table.PicksPerTier, ElementsAre(4, 3, 1, 1));
  EXPECT_EQ(table.Pools[1], shipped.pools[1]);
  ASSERT_EQ(table.Pools[0].size(), 1u);
  // Type 99 is read as it stands and kept in the pool; it merely has no icon.
  EXPECT_FALSE(shipped.GetIcon(table.Pools[0][0].type));
}

TEST_F(SpinnerTable, ExportsAndPackedRewardsReadBack) {
  EXPECT_EQ(Table::TryFromJson(Table::ExportToJson(shipped))->Pools, shipped.pools);

  using namespace SpinnerSegmentCodec;
  // Numbers that are too large are held at the most that 20 or 8 bits can carry; cut to their low
  // bits, 2,000,000 would come back as 951,424 and 300 as 44.
  EXPECT_EQ(Decode(Encode(SpinnerReward{SpinnerRewardType::Teaser, 2'000'000, 300})),
            (SpinnerReward{SpinnerRewardType::Teaser, 1'048'575, 255}));
  EXPECT_FALSE(Decode(Encode(std::nullopt)));
}

}  // namespace
}  // namespace kestrow
