/*
 * Tests the ad ladder, a chain of rewards claimed one step at a time, from its rules alone up to
 * the panel played by taps. Many panel tests set the saved index, open the ladder, claim the head
 * step and compare balances with saved counters. The index counts from zero and the cards from
 * one, so index 3 means that step 4 is next. Reward, index and claim count must change together,
 * even if the game is killed or the save fails.
 */
#include "core/persistence/data_model.h"
#include "liveops/adladder/ad_ladder_reward_item.h"
#include "platform/store/stored_value.h"
#include "play/shell_fixture.h"
#include "shell/tickets/skip_it_tickets.h"
#include "support/game/full_disk.h"

namespace kestrow::playtest {
namespace {

TEST(AdLadderRulesTest, TheChainLoopsOverItsTailWhateverTheStartIndex) {
  AdLadderRemoteConfig config = AdLadderRemoteConfig::BuiltIn();
  // Each row is start, place and expected index. The chain has 30 steps; from start 20 the places
  // after 29 repeat 20 to 29, so 40 gives 20 + (40 - 20) % 10 = 20. A start of -4 acts as 0 and
  // one of 99 as 29.
  const std::array<int, 3> rows[] = {{20, 29, 29}, {20, 30, 20}, {20, 39, 29},
                                     {20, 40, 20}, {-4, 31, 1},  {99, 45, 29}};
  for (const auto& [loopStart, place, index] : rows) {
    config.loopStartIndex = loopStart;
    EXPECT_EQ(config.GetLoopedIndex(place), index) << loopStart << ", " << place;
  }
}

TEST(AdLadderRulesTest, AmountsShortenAndIconsPairUp) {
  EXPECT_EQ(FormatLadderAmount(999), "999");
  EXPECT_EQ(FormatLadderAmount(1000), "1.0K");
  EXPECT_EQ(FormatLadderAmount(1250), "1.3K");
  EXPECT_EQ(FormatLadderAmount(2'500'000), "2.5M");
  // Icons stand two to a row and the block is centred: of three, the second sits at (100, 100),
  // and the fifth of five is alone in its row, so its x is 0.
  EXPECT_EQ(AdLadderIconPlace(0, 1, Vec2(200)), Vec2(0, 0));
  EXPECT_EQ(AdLadderIconPlace(1, 3, Vec2(200)), Vec2(100, 100));
  EXPECT_EQ(AdLadderIconPlace(4, 5, Vec2(200)), Vec2(0, -200));
}

TEST(AdLadderRulesTest, ASoundNameSelectsSilencesOrLeavesTheDefault) {
  const auto config = AdLadderRemoteConfig::ParseConfig(
      R"({"sounds": {"adClaim": " off ", "freeClaim": "Swipe", "chipPickup": "swipe"}})");
  EXPECT_EQ(config->sounds.adClaim, std::nullopt);
  EXPECT_EQ(config->sounds.freeClaim, WhichSound::Swipe);
  EXPECT_EQ(config->sounds.chipPickup, WhichSound::CollectMal);
  EXPECT_EQ(config->sounds.itemSlide, WhichSound::Swipe);
}

class AdLadderTest : public ShellFixture {
 protected:
  void Open() {
    StartAtHome();
    driver.Tap("AdLadderButton");
    driver.Wait(0.5f);
  }

  /// The card that shows that step number.
  static AdLadderRewardItem& Card(int number) {
    for (auto* card : Scenes::FindAll<AdLadderRewardItem>()) {
      if (card->stepNumberText->Text() == std::to_string(number)) return *card;
    }
    throw std::runtime_error(fmt::format("no card shows step {}", number));
  }

  /// Taps the head's button all through its claim and the slide that follows.
  void Claim() {
    // The position is taken once, because after the claim the next step's number would lead to
    // another card. The remaining taps must not claim again.
    const Vec2 button = RectOf(*Card(Claims() + 1).freeButton).ScreenRect().Center();
    for (int i = 0; i < 6; ++i) {
      driver.Tap(button);
      driver.Wait(0.4f);
    }
    driver.Wait(1.8f);
  }

  static int Claims() { return AdLadderService::Instance()->CurrentIndex(); }
};

TEST_F(AdLadderTest, PaysEachStepOnceThroughItsLoopPoint) {
  driver.Set("adladder_CurrentIndex", "28");
  Open();
  Claim();
  EXPECT_EQ(DataModel::DiamondCount, 20);

  calls.Forget();
  Claim();
  EXPECT_THAT(Reported("ResourceChange"), ElementsAre(HasSubstr("'coin'"), HasSubstr("'diamond'")));
  EXPECT_EQ(Card(31).amountText->Text(), "1.5K") << "step 20 again";
  Claim();
  EXPECT_EQ(DataModel::GoldCount, 2500);
  EXPECT_EQ(DataModel::DiamondCount, 25);
  EXPECT_EQ(Saved("adladder_CurrentIndex").Int(), 31);
  EXPECT_EQ(Saved("adladder_ClaimedCount").Int(), 3);
  // The head is now step 32 and six cards show 32 to 37, so this is the last one, not yet
  // claimable.
  EXPECT_FALSE(Card(37).freeButton->IsInteractable());
}

TEST_F(AdLadderTest, AClaimIsSavedWholeWhereverAKillFalls) {
  driver.Set("adladder_CurrentIndex", "29");
  Open();
  ExpectWholeAtEveryKill({"GoldCount", "DiamondCount", "adladder_CurrentIndex", "adladder_ClaimedCount"},
                         [&] { Claim(); });
  EXPECT_EQ(Saved("adladder_CurrentIndex").Int(), 30);
}

TEST_F(AdLadderTest, AClaimWhoseCommitFailsLeavesTheStepToBeClaimedAgain) {
  driver.Set("adladder_CurrentIndex", "3");
  Open();
  EXPECT_THROW(
      {
        const FullDisk full;
        AdLadderService::Instance()->ClaimHeadReward();
      },
      StoreError);
  // The failed commit must undo the change in memory too; otherwise the second call would pay step
  // 5.
  EXPECT_EQ(Claims(), 3);
  EXPECT_EQ(DataModel::GoldCount, 0);

  AdLadderService::Instance()->ClaimHeadReward();
  EXPECT_EQ(DataModel::GoldCount, 250) << "step 4's reward, not step 5's";
  EXPECT_EQ(Saved("adladder_CurrentIndex").Int(), 4);
  EXPECT_EQ(Saved("adladder_ClaimedCount").Int(), 1);
}

TEST_F(AdLadderTest, ASkippedAdChangesNothingAndATicketIsSpentOnce) {
  driver.Set("adladder_CurrentIndex", "3");
  driver.Service("ads", R"({"auto": "skip"})");
  Open();
  for (const auto& [button, caption] : {std::pair{Card(4).adButton, "WATCH"}, {Card(4).freeButton, "FREE"}}) {
    EXPECT_EQ(button->GetNode().Find<Label>(Among::All)->Text(), caption)
        << "an ad's step is not called free";
  }
  Claim();
  EXPECT_EQ(Claims(), 3);

  driver.Press(Key::Back);
  driver.Wait(0.5f);
  SkipItTickets::Instance()->SetSkipItTicketCount(2);
  driver.Tap("AdLadderButton");
  driver.Wait(0.5f);
  // The ads are still set to skip, so only a ticket can pay for this claim; two become one despite
  // the six taps.
  ExpectWholeAtEveryKill({"GoldCount", "OwnedSkipItCount", "adladder_CurrentIndex"}, [&] { Claim(); });
  EXPECT_EQ(DataModel::GoldCount, 250);
  EXPECT_EQ(DataModel::OwnedSkipItCount, 1);
}

TEST_F(AdLadderTest, CannotBeClosedDuringAClaimAndPaysOnceIfAPopupClosesIt) {
  Open();
  driver.Tap("Card1/FreeButton");
  driver.Press(Key::Back);
  driver.Wait(0.5f);
  Node& panel = *Scenes::FindNamed("AdLadder");
  panel.SetActive(false);
  driver.Tap("AdLadderButton");
  driver.Wait(0.4f);
  Claim();
  // One step's gold in all, from the interrupted claim and the one after reopening together.
  EXPECT_EQ(DataModel::GoldCount, 100);
  EXPECT_EQ(Claims(), 1);
  driver.Home();
  EXPECT_FALSE(panel.IsActive());
}

TEST_F(AdLadderTest, AChestListsItsContentsForTwoSeconds) {
  Open();
  driver.Tap("Card5/InfoButton");
  driver.Wait(1.9f);
  EXPECT_EQ(Card(5).rewardBubble->rewardIcons[0].countText->Text(), "200");
  EXPECT_TRUE(Card(5).rewardBubble->IsRunning());
  driver.Wait(0.5f);
  EXPECT_FALSE(Card(5).rewardBubble->IsRunning());
}

struct RemoteLadder {
  const char *name, *json;
  int cards, claims, gold;
};

/// Or its test would be named after its bytes, which hold an address.
void PrintTo(const RemoteLadder& row, std::ostream* out) { *out << row.name; }

class RemoteAdLadderTest : public AdLadderTest, public testing::WithParamInterface<RemoteLadder> {};

TEST_P(RemoteAdLadderTest, IsPlayedAsFarAsItMakesSense) {
  driver.Remote("ad_ladder_config", GetParam().json);
  Open();
  ASSERT_EQ(std::ssize(Scenes::FindAll<AdLadderRewardItem>()), GetParam().cards);
  // With no cards Card() would throw, so nothing is claimed.
  for (int i = 0; i < 2 && GetParam().cards > 0; ++i) Claim();
  EXPECT_EQ(Claims(), GetParam().claims);
  EXPECT_EQ(DataModel::GoldCount, GetParam().gold);
  driver.Home();
}

// Claims and gold are what two attempts leave. In OneCard the empty first step pays nothing yet
// counts, and the second pays 7. Malformed falls back to the built-in ladder, hence 100 gold.
INSTANTIATE_TEST_SUITE_P(
    , RemoteAdLadderTest,
    testing::Values(RemoteLadder{"OneCard", R"({"displayCount": 1, "rewards": [{}, {"coins": 7}]})", 1, 2, 7},
                    RemoteLadder{"Disabled", R"({"enabled": false, "rewards": [{"coins": 7}]})", 6, 0, 0},
                    RemoteLadder{"NoSteps", R"({"displayCount": 99})", 6, 0, 0},
                    RemoteLadder{"NoCards", R"({"displayCount": -1, "rewards": [{}]})", 0, 0, 0},
                    RemoteLadder{"Malformed", R"({"rewards": [{"coins": "many"}]})", 6, 2, 100}));

}  // namespace
}  // namespace kestrow::playtest
