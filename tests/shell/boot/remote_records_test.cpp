/*
 * Feeds the economy reader single rewards of each kind and checks that -1 throws, while zero and
 * large amounts are read.
 */
#include "shell/boot/remote_records.h"

#include <gmock/gmock.h>

namespace kestrow {
namespace {

TEST(GameEconomy, RefusesAnyRewardThatWouldTakeMoneyAway) {
  for (const char* reward : {"successGoldReward", "successDiamondReward", "successXPReward"}) {
    const Record negative = Record::Parse(fmt::format(R"({{"{}": -1}})", reward), "game_economy");
    EXPECT_THROW(GameEconomy::Read(negative), RecordError) << reward;
    // Large but still below the 32-bit limit of 2147483647, so it must pass.
    const Record large = Record::Parse(fmt::format(R"({{"{}": 1500000000}})", reward), "game_economy");
    EXPECT_NO_THROW(GameEconomy::Read(large)) << reward;
  }
  EXPECT_EQ(GameEconomy::Read(Record::Parse(R"({"successGoldReward": 0})", "game_economy")).successGoldReward,
            0);
}

}  // namespace
}  // namespace kestrow
