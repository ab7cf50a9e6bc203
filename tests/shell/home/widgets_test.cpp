/*
 * Tests the smaller pieces around the home screen: the skin offer, an invitation, the turning
 * station, the league strip and a tab bar template. The first four use the fixture's home screen
 * or its root, while the template is put together by hand from bare nodes. Offers and invitations
 * arrive through the overlay queue, so each must also give its turn back, which mainpageInUse
 * shows.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "shell/home/home_fixture.h"
#include "shell/home/widgets/league_strip_view.h"
#include "shell/home/widgets/tab_bar_template.h"
#include "support/game/kill_points.h"

namespace kestrow {
namespace {

using HomeWidgetsTest = HomeFixture;

TEST_F(HomeWidgetsTest, TheSkinOfferPassesWhenItHasNothingAndPaysOnlyForAnAd) {
  OpenHome();
  // The first index is the kind, 0 for officers and 1 for dogs. Owning these leaves nothing to
  // offer at levels 13 and 14, while dog 8 is still free at level 11.
  for (const int officer : {4, 6, 8}) DataModel::InventoryStates.Set(0, officer, true);
  for (const int dog : {7, 9}) DataModel::InventoryStates.Set(1, dog, true);
  for (const auto& [level, offered] : {std::pair(13, false), {14, false}, {11, true}}) {
    DataModel::CurrentLevel = level;
    home.queue->SendPopupRequest(PopupType::UnlockNewCharacter);
    RunSeconds(0.5f);
    // Stops the test at once on a mismatch, since the taps below need the offer on the screen. A
    // request with nothing to offer must leave the queue free.
    ASSERT_EQ(home.queue->mainpageInUse, offered) << level;
  }

  TapNode("WatchButton");  // No ad is ready.
  EXPECT_FALSE(DataModel::InventoryStates[1][8]);
  // Unlimited use stands in for the ad, so the same button that gave nothing a moment ago now
  // grants the dog, selects it and closes the offer.
  DataModel::IsPurchasedUnlimitedSkipIt = true;
  TapNode("WatchButton");
  EXPECT_TRUE(DataModel::InventoryStates[1][8]);
  EXPECT_EQ(DataModel::InventoryAmounts[1][8], 0);
  EXPECT_THAT(features->asked, ElementsAre("select 1 8"));
  EXPECT_FALSE(home.queue->mainpageInUse);
}

TEST_F(HomeWidgetsTest, TheSkinThatATicketBuysIsOwnedWholeWhereverAKillFalls) {
  OpenHome();
  for (const int officer : {4, 6, 8}) DataModel::InventoryStates.Set(0, officer, true);
  DataModel::OwnedSkipItCount = 1;
  DataModel::CurrentLevel = 11;
  home.queue->SendPopupRequest(PopupType::UnlockNewCharacter);
  RunSeconds(0.5f);
  // The purchase writes several values. Wherever the writing is cut off, the spent ticket and the
  // skin must be stored together or not at all, or the player would lose one or gain the other for
  // nothing.
  EXPECT_TRUE(
      KillAtEachWrite(Platform::Current().store, [&] {
        TapNode("WatchButton");
      }).FindWholeOrNone({"OwnedSkipItCount", "UsedSkipItCount", "InventoryStates", "InventoryAmounts"}));
  EXPECT_EQ(DataModel::OwnedSkipItCount, 0);
}

TEST_F(HomeWidgetsTest, AnInvitationOpensItsLinkAndFreesTheQueue) {
  OpenHome();
  home.queue->SendPopupRequest(PopupType::Tiktok);
  RunSeconds(0.5f);
  TapNode("GoButton");
  EXPECT_THAT(calls.Names("device", "open_link"), ElementsAre(DataModel::TiktokLink.Value()));
  EXPECT_FALSE(Scenes::FindNamed("GoButton"));
  EXPECT_FALSE(home.queue->mainpageInUse);
}

TEST_F(HomeWidgetsTest, ADragTurnsTheStationUnlessItBeginsOnAButton) {
  OpenHome();
  TapNode("InventoryTab");
  for (const auto& [from, yaw] :
       {std::pair(RectOf(Named("InventoryTab")).ScreenRect().Center(), 0), {{900, 1200}, 40}}) {
    Press(from);
    MoveTo(from - Vec2(500, 0));
    RunSeconds(0.5f);
    Release();
    EXPECT_NEAR(home.layout->station->Euler().y, yaw, 0.1f);
  }
}

TEST_F(HomeWidgetsTest, TheLeagueStripIsLitUpToThePlayersTierAndNamesOneAtATime) {
  // Tiers count from zero, so 2 lights the first three badges, and the shine marks the player's
  // own tier alone.
  DataModel::WhichLig = 2;
  Handle<RankRoadMap> strip;
  root.Spawn("League", [&](Node& node) {
    strip = AddLeagueStrip(AddCanvas(node, "Canvas"), {.size = {1000, 170}}, std::vector<LeagueStripTier>(5));
  });
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(strip->ranks[i]->color == kWhite, i <= 2) << i;
    EXPECT_EQ(strip->shines[i]->IsActive(), i == 2) << i;
  }
  // A second tap on the same tier hides its name again, and a tap on another tier hides it as
  // well.
  for (const auto& [tier, shown] :
       {std::pair("Tier3", true), {"Tier3", false}, {"Tier3", true}, {"Tier0", false}}) {
    TapNode(tier);
    EXPECT_EQ(strip->rankNames[3]->IsActive(), shown);
  }
}

TEST_F(HomeWidgetsTest, TheTabTemplateOpensOnlyUnlockedPanels) {
  using namespace tab_template;
  // Kept inactive while the lists are filled, so that the component does not start with empty
  // ones; activating the node below sets it going.
  Node& node = root.AddChild("Bar").SetActive(false);
  auto& bar = node.Add<HomeScreen>();
  for (int i = 0; i < 3; ++i) {
    Node& button = node.AddChild("Button", {.position = {i * 100, 0, 0}});
    bar.buttons.push_back({button.Add<Animator>(), button.AddChild("Icon"), button.AddChild("Soon"),
                           button.AddChild("Badge"), AddLabel(button, "Label", {})});
    bar.datas.push_back({.panel = node.AddChild("Panel"), .isLocked = i == 2});
  }
  bar.selector = node.AddChild("Selector");
  node.SetActive(true);
  bar.SendNotification(1, true);
  // Opening the panel also clears the badge that was just set on it.
  bar.OpenUI(1);
  // The third tab is locked: the request ends in a log entry, and both panel 1 and the selector,
  // at x 100, stay where they were.
  bar.OpenUI(2);
  RunSeconds(0.3f);

  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bar.datas[i].panel->IsActive(), i == 1);
    EXPECT_EQ(bar.buttons[i].soonImage->IsActive(), i == 2);
    EXPECT_FALSE(bar.buttons[i].badge->IsActive());
  }
  EXPECT_FLOAT_EQ(bar.selector->Position().x, 100);
  EXPECT_THAT(logged, Contains(HasSubstr("ComingSoonNotification Not Attached")));
}

}  // namespace
}  // namespace kestrow
