/*
 * Claims bounties on the board and checks that each pays once and is saved in one piece. The saved
 * list holds a number for each poster: 1 is a bounty waiting to be claimed, and claiming turns it
 * into 2.
 */
#include "play/play_fixture.h"
#include "progression/wanted/wanted_poster_system.h"

namespace kestrow::playtest {
namespace {

using WantedBoard = PlayFixture;

TEST_F(WantedBoard, ABountyIsPaidWholeWhereverAKillFalls) {
  Driver& driver = Launch("WantedBoard");
  driver.Set("WantedPersonCaptured", "[0,0,0,1,0,0,0,0,0]");
  driver.Until("Poster3/ClaimButton");
  // The payment and the mark in the list must be saved together, or a kill between them could pay
  // twice or not at all.
  ExpectWholeAtEveryKill({"GoldCount", "WantedPersonCaptured"}, [&] { driver.Tap("Poster3/ClaimButton"); });
  EXPECT_EQ(Saved("GoldCount").Int(), 900);
}

TEST_F(WantedBoard, OpensAndPaysOnlyAWaitingBountyAndOnlyOnce) {
  Driver& driver = Launch("WantedBoard");
  driver.Set("WantedPersonCaptured", "[0,2,0,1,0,0,0,0,0]");
  driver.Until("Poster3/ClaimButton");
  WantedPosterSystem& board = *WantedPosterSystem::Instance;
  EXPECT_TRUE(board.exclamationMark->IsActive());
  EXPECT_FALSE(CanTouch("Poster0/ClaimButton") || CanTouch("Poster1/ClaimButton"));
  EXPECT_TRUE(board.wantedUIElems[1].holderCapturedBG->IsActive());

  driver.Wait(1);
  driver.Tap("Poster3/ClaimButton");
  // Claims directly, past the buttons: poster 0 has nothing waiting, 1 was paid before and 3 has
  // just been paid, so the gold stays at 900.
  for (const int id : {0, 1, 3}) board.OnClaimObject(id);
  EXPECT_EQ(Saved("GoldCount").Int(), 900);
  EXPECT_EQ(Saved("WantedPersonCaptured").Dump(), "[0,2,0,2,0,0,0,0,0]");
  EXPECT_THAT(Reported("ResourceChange"), testing::ElementsAre(testing::HasSubstr("wanted_poster")));
  EXPECT_FALSE(board.exclamationMark->IsActive());
  EXPECT_EQ(board.GetFromDataID(3).personCapturedMoney, 900);
  EXPECT_EQ(board.GetFromDataID(9).personName, "");

  driver.Tap("WantedBoard/CloseButton");
  EXPECT_FALSE(board.holderPanel->IsActive());
}

}  // namespace
}  // namespace kestrow::playtest
