/*
 * Plays levels to their end and checks what the XP won or lost does to the player's rank: the
 * gifts paid, the promotion ceremony, the insignia worn, the home page's bar and the rank page.
 * StartAs writes a chosen rank and XP into the saved data, Win or Lose plays one level, and the
 * checks read the saved values, the reported events and the live scene. A promotion shows its
 * ceremony on the way home, so a test either waits for it or lets driver.Home go past it.
 */
#include <fmt/ranges.h>

#include "art/insignia/insignia.h"
#include "art/ui/plate.h"
#include "core/persistence/data_model.h"
#include "engine/frame/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/shell_fixture.h"
#include "progression/ranks/ceremony/rank_up_manager.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "progression/ranks/page/rank_road_item.h"
#include "progression/ranks/page/roadmap_slider_manager.h"
#include "progression/ranks/rank_manager.h"
#include "shell/captain/captain_controller.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"

namespace kestrow::playtest {
namespace {

class Ranks : public ShellFixture {
 protected:
  /// With the gifts paid up to that rank. A won level brings 10 XP, 150 gold and a diamond.
  void StartAs(int rank, int xp) {
    // One flag for each insignia, true from rank 0 through the starting one: rank 2 gives true,
    // true, true and then false. Without them, gifts for ranks already held could be paid during a
    // test and upset its gold.
    std::vector<bool> paid(kInsigniaCount);
    std::fill_n(paid.begin(), rank + 1, true);
    driver.Set("RankGiftVerilenler", fmt::format("[{}]", fmt::join(paid, ",")));
    driver.Set("RankIndex", std::to_string(rank));
    driver.Set("XP", std::to_string(xp));
    driver.Set("RoadMapTutorialShowed", "true");
    driver.Remote("rateme_show_level", "999");
    StartAtHome(1);
    driver.Set("CurrentLevel", "0");  // No prompt or tutorial follows the first level.
    // Drops what starting up reported, so that exact counts of events see only the test's own.
    calls.Forget();
  }

  void StartLevel() {
    EnterLevel();
    driver.Wait(2);
    CaptainController::Instance()->SkipCaptainWhenTutorial();
  }

  // Leaves the player on the way home, not there: callers go on with AwaitCeremony to watch a
  // promotion or with driver.Home to go past it.
  void Win() {
    StartLevel();
    Hub().ShowSuccessPanel(1, 0);
    driver.Until("NextButton");
    driver.Wait(1);
    driver.Tap("NextButton");
  }

  void AwaitCeremony() {
    ASSERT_TRUE(driver.WaitFor([] { return Ceremony().canvas->IsActive(); }, 10));
  }

  void Lose() {
    StartLevel();
    Hub().ShowFailPanel(0, true);
    driver.Until("FailPanel/ContinueButton");
    driver.Tap("FailPanel/ContinueButton");
    driver.Home();
  }

  static RankUpManager& Ceremony() { return *RankUpManager::Instance(); }
  static RoadmapSliderManager& Bar() { return *Scenes::Find<RoadmapSliderManager>(); }

  /// The insignia that can be seen on the home page's officer.
  std::vector<std::string> Worn() {
    Node& officer = *MainPageManager::Instance()->cops.at(Saved("SelectedCharacter").Int());
    std::vector<std::string> names;
    for (const Node* node : officer.Subtree()) {
      // Hidden insignia stay in the tree, so only active nodes count. A rank shown in two places
      // gives its name twice.
      if (node->name.starts_with("Insignia") && node->IsActive()) names.push_back(node->name);
    }
    return names;
  }
};

TEST_F(Ranks, APromotionPaysItsGiftAndPlaysTheCeremonyOnTime) {
  // 30 + 10 = 40 XP is just what the next rank asks. The 350 gold below is 150 for the level and
  // 200 for the gift.
  StartAs(0, 30);
  Win();
  AwaitCeremony();
  EXPECT_EQ(Saved("GoldCount").Int(), 350);
  EXPECT_THAT(Reported("RankUp"), ElementsAre(HasSubstr("Rank='Rookie'")));
  EXPECT_THAT(Reported("ResourceChange"), Contains(AllOf(HasSubstr("user_rank_ui"), HasSubstr("=350"))));
  EXPECT_TRUE(GameLinks::Current().promotion->IsRankUped());

  // The waits add up from the moment the canvas shows: the model is in its slot by 1.6 s, the
  // reward can be taken by 4.1 s, and the refusal by 4.3 s but not before the reward.
  driver.Wait(1.6f);
  const Vec3 slot = Ceremony().rankTarget->GetItemR(1).Position();
  EXPECT_LT(Distance(Ceremony().rankModels[1].rankObject->Position(), slot), 0.001f);
  EXPECT_FALSE(Ceremony().rewardButton->IsActive() || CanTouch("PlayButton"));
  driver.Wait(2.5f);
  EXPECT_TRUE(CanTouch("RewardButton"));
  EXPECT_FALSE(CanTouch("NoThanksButton"));
  driver.Wait(0.2f);
  driver.Tap("NoThanksButton");

  driver.Until("PlayButton", 1);
  EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);
  EXPECT_EQ(Saved("GoldCount").Int(), 350);
  EXPECT_THAT(Worn(), ElementsAre("Insignia1", "Insignia1"));
  EXPECT_EQ(Bar().sliderTxt->Text(), "40/100");
}

TEST_F(Ranks, AJumpPaysEveryRankOnceAndHoldsOneCeremony) {
  // 1795 + 10 = 1805 XP passes three ranks at once, 9 to 11, so three gold gifts join the level's
  // 150: 6150 in all.
  StartAs(8, 1795);
  int landings = 0;
  Ceremony().landed.Add([&] { ++landings; });
  Win();
  driver.Home();
  EXPECT_EQ(Saved("RankIndex").Int(), 11);
  EXPECT_EQ(Saved("GoldCount").Int(), 150 + 1500 + 2000 + 2500);
  EXPECT_EQ(Saved("DiamondCount").Int(), 1 + 15 + 25);
  const Record officers = Saved("InventoryStates")[0];
  EXPECT_TRUE(officers[14].Bool() && officers[15].Bool() && !officers[16].Bool());
  EXPECT_EQ(landings, 5) << "one for each loose star";

  // 1815 XP stays within rank 11: only the level's 150 is added, 6150 to 6300, and no star lands
  // again.
  Win();
  driver.Home();
  EXPECT_EQ(Saved("GoldCount").Int(), 6300);
  EXPECT_EQ(landings, 5);
}

TEST_F(Ranks, TheRewardNeedsAFinishedAd) {
  StartAs(0, 30);
  Win();
  AwaitCeremony();
  driver.Until("RewardButton");
  // An ad broken off pays nothing and leaves the button in place for a second try, which then adds
  // 1000 to the 350.
  driver.Service("ads", R"({"auto": "skip"})");
  driver.Tap("RewardButton");
  driver.Wait(3);
  EXPECT_EQ(Saved("GoldCount").Int(), 350);

  driver.Service("ads", R"({"auto": "finish"})");
  driver.Tap("RewardButton");
  driver.Until("PlayButton");
  EXPECT_EQ(MainPageManager::Instance()->goldTxt->Text(), "1350");
  EXPECT_THAT(Reported("ResourceChange"), Contains(AllOf(HasSubstr("rank_up"), HasSubstr("=1350"))));
}

TEST_F(Ranks, AGiftAndATicketsRewardAreSavedWholeWhereverAKillFalls) {
  StartAs(0, 30);
  Win();
  // Waiting the level's pay out leaves the gift, 150 to 350, as the one change of gold in the
  // checked stretch. Otherwise gold would also move without a gift flag to match.
  ASSERT_TRUE(driver.WaitFor([] { return DataModel::GoldCount == 150; }, 3)) << "the level's own pay";
  ExpectWholeAtEveryKill({"GoldCount", "RankGiftVerilenler"}, [&] { AwaitCeremony(); });
  driver.Set("OwnedSkipItCount", "1");
  driver.Until("RewardButton");
  ExpectWholeAtEveryKill({"GoldCount", "OwnedSkipItCount"}, [&] { driver.Tap("RewardButton"); });
  EXPECT_EQ(Saved("GoldCount").Int(), 1350);
}

TEST_F(Ranks, ATicketBuysTheRewardAtOnce) {
  StartAs(0, 30);
  Win();
  AwaitCeremony();
  driver.Set("OwnedSkipItCount", "1");
  driver.Until("RewardButton");
  driver.Tap("RewardButton");
  EXPECT_EQ(Saved("GoldCount").Int(), 1350);
  EXPECT_EQ(Saved("OwnedSkipItCount").Int(), 0);
  EXPECT_EQ(Saved("UsedSkipItCount").Int(), 0);
}

TEST_F(Ranks, ALevelCutsTheCeremonyShortAndTheMenusComeBackAfterIt) {
  StartAs(0, 30);
  Win();
  AwaitCeremony();
  // Calls the play action directly, as the play button cannot be touched while the ceremony runs.
  MainPageManager::Instance()->OnPlayAction();
  AwaitCurtain();
  Hub().ShowSuccessPanel(1, 0);
  driver.Home();
  EXPECT_FALSE(Ceremony().policeStation->IsActive() || Ceremony().canvas->IsActive());
  for (const Handle<Node>& menu : Ceremony().closeObjects) EXPECT_TRUE(menu->IsActive()) << menu->name;
}

TEST_F(Ranks, AWinOrAContinueIsSavedWholeWhereverAKillFalls) {
  StartAs(2, 150);
  StartLevel();
  Hub().ShowFailPanel(0, true);
  driver.Until("FailPanel/ContinueButton");
  EXPECT_TRUE(Scenes::FindNamed("RankPreview")) << "the rank that Continue costs";
  // Continue costs a rank here: 150 XP falls to 40, the rank from 2 to 1, and the gift flag of the
  // lost rank is cleared. A save holding only part of this would leave XP, rank and gifts at odds.
  ExpectWholeAtEveryKill({"CurrentLevel", "XP", "RankGiftVerilenler", "RankIndex"}, [&] {
    driver.Tap("FailPanel/ContinueButton");
    driver.Home();
  });
  StartLevel();
  ExpectWholeAtEveryKill({"CurrentLevel", "CheckCurrentCount"}, [&] {
    Hub().ShowSuccessPanel(1, 0);
    driver.Until("NextButton");
  });
}

TEST_F(Ranks, ADemotionTakesARankWhoseGiftCanBeEarnedAgain) {
  StartAs(2, 150);
  Lose();
  EXPECT_EQ(Saved("XP").Int(), 40);
  EXPECT_THAT(Reported("RankUp"), ElementsAre(HasSubstr("Rank='Rookie'")));
  EXPECT_THAT(Worn(), ElementsAre("Insignia1", "Insignia1"));

  // 90 + 10 = 100 XP earns rank 2 again. The lost level paid no gold, so the total is one win's
  // 150 and the gift's 300.
  driver.Set("XP", "90");
  Win();
  driver.Home();
  EXPECT_EQ(Saved("GoldCount").Int(), 150 + 300);
}

TEST_F(Ranks, TheFailPanelThreatensNoDemotionAtTheFirstRank) {
  StartAs(0, 0);
  StartLevel();
  Hub().ShowFailPanel(0, true);
  driver.Until("FailPanel/ContinueButton");
  EXPECT_FALSE(Scenes::FindNamed("RankPreview")) << "Cadet to Cadet is no demotion";
}

TEST_F(Ranks, NeitherTheFirstRankNorTheLastHasACeremony) {
  StartAs(0, 20);
  Lose();
  EXPECT_EQ(Saved("XP").Int(), 0);
  Win();
  driver.Home();
  EXPECT_FALSE(Ceremony().isRankUped);

  // 1990 + 10 = 2000 XP reaches rank 12, the last: its insignia are worn, yet no ceremony is held.
  driver.Set("XP", "1990");
  Win();
  driver.Home();
  EXPECT_FALSE(Ceremony().isRankUped);
  EXPECT_THAT(Worn(), ElementsAre("Insignia12", "Insignia12"));
}

TEST_F(Ranks, TheBarIsCompletedOnlyBeyondTheLastRank) {
  StartAs(0, 0);
  // The bar takes the saved rank as it is: 55 XP at rank 0 reads 55/40 rather than moving on to
  // the next rank. Exactly 2000 is still shown as a count, and one more reads Completed.
  for (const auto& [rank, xp, text] :
       {std::tuple{0, 55, "55/40"}, {12, 2000, "2000/2000"}, {12, 2001, "Completed!"}}) {
    driver.Set("RankIndex", std::to_string(rank));
    driver.Set("XP", std::to_string(xp));
    Bar().Refresh();
    EXPECT_EQ(Bar().sliderTxt->Text(), text);
    EXPECT_TRUE(Bar().iconImg->sprite == InsigniaPicture(rank)) << text;
  }
}

TEST_F(Ranks, TheTutorialsTapDoesNotSwallowTheCaptainsIntroduction) {
  StartAs(0, 0);
  // Asked for directly, since StartAs has marked this tutorial as already shown.
  MainPageOrganizator::Instance()->SendTutorialRequest(TutorialTypes::RoadMap);
  driver.Wait(2);
  driver.Tap("RankButton");
  driver.Wait(4);
  EXPECT_TRUE(CaptainController::IsSpeaking());
  EXPECT_THAT(CaptainController::Instance()->captainReferences.messageBox->Text(), HasSubstr("ladder"));
}

TEST_F(Ranks, TheCaptainsIntroductionGoesWithThePageThatBackCloses) {
  StartAs(0, 0);
  MainPageOrganizator::Instance()->SendTutorialRequest(TutorialTypes::RoadMap);
  driver.Wait(2);
  driver.Tap("RankButton");
  driver.Wait(4);
  ASSERT_TRUE(CaptainController::IsSpeaking());
  driver.Press(Key::Back);
  driver.Wait(2);
  EXPECT_FALSE(CaptainController::IsSpeaking());
  EXPECT_TRUE(Saved("IsCaptainShowedRoadMap").Bool()) << "heard once, even cut short";
}

TEST_F(Ranks, ThePageScrollsToTheRankWithoutPayingAndIsIntroducedOnce) {
  // The saved rank is 0 while 420 XP is enough for rank 5: the page finds its place by XP, and
  // opening it must not pay the gifts in between.
  StartAs(0, 420);
  driver.Tap("RankButton");
  driver.Wait(1);
  const RankManager& ranks = *RankManager::Instance();
  const RankRoadItem& own = *ranks.rankData[5].item;
  const float ownY = own.GetNode().Position().y;
  EXPECT_NEAR(ownY, 584, 125) << "30 % up the screen, give or take half a row to clear the header";
  EXPECT_NEAR(ranks.greenLine->ScreenRect().max.y, ownY, 1);
  EXPECT_TRUE(own.youObj->IsActive() && !own.totalLockObj->IsActive());
  EXPECT_TRUE(ranks.rankData[6].item->totalLockObj->IsActive());
  EXPECT_EQ(Saved("GoldCount").Int(), 0);
  EXPECT_THAT(Reported("FTUE"), ElementsAre(HasSubstr("rank_page_open")));
  EXPECT_TRUE(CaptainController::IsSpeaking());

  driver.Home();
  driver.Tap("RankButton");
  driver.Wait(0.5f);
  EXPECT_FALSE(CaptainController::IsSpeaking());
  driver.Tap("Rank5/GiftButton");
  EXPECT_TRUE(own.gifts.skinItem->IsActive() && !own.gifts.diamondItem->IsActive());
  EXPECT_EQ(own.gifts.goldTxt->Text(), "600");
  driver.Tap("Rank5/GiftButton");
  EXPECT_FALSE(own.giftBox->IsActive());
}

// The list scrolls under an opaque header, whose edge must not open across a card on any screen.
TEST_F(Ranks, ThePageOpensWithNoCardHalfUnderItsHeader) {
  StartAs(0, 0);
  const RankManager& ranks = *RankManager::Instance();
  for (const auto [width, height] : {std::pair{540, 960}, {540, 1080}, {540, 1200}, {720, 960}}) {
    Screen::SetWindowPixels(width, height);
    driver.Wait(0.1f);
    for (const int xp : {0, 180, 420, 800, 1500, 3000}) {
      driver.Set("XP", std::to_string(xp));
      driver.Tap("RankButton");
      driver.Wait(0.5f);
      const float edge = ranks.header->ScreenRect().min.y;
      for (const RankData& rank : ranks.rankData) {
        const Rect card = rank.item->backFrameImg->GetRect().ScreenRect();
        // A card is cut when the edge lies strictly between its bottom and its top. Cards wholly
        // under the header or wholly clear of it pass.
        EXPECT_FALSE(card.min.y < edge && card.max.y > edge)
            << rank.name << " at " << width << "x" << height << " with " << xp << " XP";
      }
      // The check above would also pass with every card hidden, so the player's own card must be
      // wholly clear.
      EXPECT_LT(ranks.CurrentRank().item->backFrameImg->GetRect().ScreenRect().max.y, edge) << xp;
      driver.Home();
    }
  }
}

}  // namespace
}  // namespace kestrow::playtest
