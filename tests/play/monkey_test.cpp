// A taste of what scripts/soak does for hours.

#include "core/persistence/data_model.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

class Monkey : public PlayFixture {
 protected:
  void Survive(int rounds, float seconds) {
    for (int round = 0; round < rounds; ++round) {
      game->Monkey(seconds);
      // Focus is set before going home, whatever the random input has left behind.
      game->SetFocus(true);
      game->Home();
      for (const char* balance : {"GoldCount", "DiamondCount", "XP", "OwnedSkipItCount"}) {
        EXPECT_GE(Saved(balance).Long(), 0) << balance;
      }
    }
  }
};

TEST_F(Monkey, CannotBreakANewGame) {
  Launch();
  Survive(1, 60);
}

TEST_F(Monkey, CannotBreakAnAdvancedOne) {
  Launch("Home");
  // Balances start above zero, so there is something to spend, and overspending would show as a
  // negative.
  DataModel::CurrentLevel = 23;
  DataModel::XP = 250;
  DataModel::GoldCount = 3000;
  DataModel::OwnedSkipItCount = 2;
  Survive(2, 40);
}

TEST_F(Monkey, MayLeaveThePatrolAtAnyPointForItsBotToFinish) {
  Driver& driver = Launch("Level_StreetPeople");
  // At most 60 turns of 2.5 seconds, 150 in all; it ends early once the level is won and
  // CurrentLevel leaves 0.
  for (int turn = 0; turn < 60 && DataModel::CurrentLevel == 0; ++turn) {
    driver.PlayFor(Goal::Win, 2.5f);
    driver.StopBot();
  }
  EXPECT_EQ(DataModel::CurrentLevel, 1);
}

}  // namespace
}  // namespace kestrow::playtest
