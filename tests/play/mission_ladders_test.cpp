/*
 * Checks the mission ladders that open from buttons on the home page: what a mission needs, what
 * the cards show, how a need is paid or skipped, and how tutorials lead to a ladder. The ladder
 * tests start at home, set saved counters, open a ladder and compare its cards as lines of text.
 * The missions are not played out: a launch shows in `drillCalls`, and the test itself calls the
 * hub's result panels and raises the counter.
 */
#include "core/persistence/data_model.h"
#include "engine/ui/label.h"
#include "play/shell_fixture.h"
#include "progression/ladders/mission_ladder.h"
#include "shell/home/button_rail.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/needs/race.h"
#include "shell/tutorials/tutorial_focuser.h"

namespace kestrow::playtest {
namespace {

using enum MissionNeed::NeedType;

TEST(MissionNeedTest, RisesFromRanksThroughGoldToDiamondsAndStaysThere) {
  // The cases sit on the edges: 25 is the last to need a rank, 26 the first to need gold, 29 the
  // first to need diamonds. From 38 on the need stays at 10 diamonds, as 900 shows.
  const std::pair<int, MissionNeed> cases[] = {{1, {Rank, 0}},      {2, {Rank, 1}},      {25, {Rank, 12}},
                                               {26, {Gold, 100}},   {28, {Gold, 500}},   {29, {Diamond, 1}},
                                               {38, {Diamond, 10}}, {900, {Diamond, 10}}};
  for (const auto& [mission, need] : cases) EXPECT_EQ(NeedOfMission(mission), need) << mission;
}

class LadderTest : public ShellFixture {
 protected:
  LadderTest() { DataModel::IsCaptainShowedLevels = std::vector(kLevelTypeCount, true); }

  void Open(const std::string& ladder) {
    driver.Tap(ladder + "Button");
    driver.Wait(0.7f);
  }

  /// Each card on screen: its title, then its button or stamp, then its price.
  static std::vector<std::string> Cards() {
    // The order of the checks fixes the order of the words, which the tests match exactly:
    // "MISSION 27 play 100 gold". A card with nothing active is its title alone, and with no cards
    // on screen the list is empty, which is how the tests see that a ladder is closed.
    std::vector<std::string> cards;
    for (MissionUIItem* card : Scenes::FindAll<MissionUIItem>()) {
      std::string line = card->missionTxt->Text();
      if (card->completePanelObj->IsActive()) line += " done";
      if (card->playBtnObj->IsActive()) line += " play";
      if (card->playVidBtnObj->IsActive()) line += " ad";
      if (card->GoldObj->IsActive()) line += " " + card->goldTxt->Text() + " gold";
      if (card->DiamondObj->IsActive()) line += " " + card->diamondTxt->Text() + " diamonds";
      cards.push_back(line);
    }
    return cards;
  }

  void Launch(std::string_view button = "MissionPlayButton") {
    driver.Tap(button);
    AwaitCurtain();
  }

  void LeaveEndPanel(std::string_view button) {
    driver.Until(button);
    driver.Wait(1);
    driver.Tap(button);
  }

  void AwaitLadder(const std::string& ladder) {
    driver.Wait(2);
    // Asked only once, so the wait above has to outlast the panel's arrival.
    if (CanTouch("DismissButton")) driver.Tap("DismissButton");  // A win may ask for a rating.
    driver.Until(ladder + "/CloseButton", 8);
    driver.Wait(0.7f);
  }

  static std::string Caption(const std::string& ladder) {
    return Scenes::FindNamed(ladder + "Button")->Require<RailButton>().caption->Text();
  }
};

// One ladder's names: `ladder` begins the names of its button and close button, `counter` is the
// saved count of missions done, and `scene` is what a launch passes to "init".
struct Way {
  std::string ladder, counter, scene;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of Way; failures then
// name the ladder.
void PrintTo(const Way& way, std::ostream* out) { *out << way.ladder; }

class EachLadderTest : public LadderTest, public testing::WithParamInterface<Way> {};

TEST_P(EachLadderTest, IsDeafUntilItsLevel) {
  // Levels count from zero here: 1 is the second level, one short of the caption's "LEVEL 3",
  // while the next test starts at 2 and the ladder opens.
  StartAtHome(1);
  EXPECT_EQ(Caption(GetParam().ladder), "LEVEL 3");
  // Drops what starting up has recorded, so that the empty lists below speak for this tap alone.
  calls.Forget();
  Open(GetParam().ladder);
  EXPECT_THAT(Cards(), IsEmpty());
  EXPECT_THAT(calls.Names("sound", "play"), IsEmpty());
  EXPECT_THAT(Reported("ButtonPressed"), IsEmpty());
}

TEST_P(EachLadderTest, OpensItsGameAndComesBackAfterLeavingLosingAndWinning) {
  const auto& [ladder, counter, scene] = GetParam();
  const auto fresh = ElementsAre("MISSION 1 play", "MISSION 2", "MISSION 3", "MISSION 4");
  StartAtHome(2);
  Open(ladder);
  EXPECT_THAT(Cards(), fresh);
  // The comparison serves as a count: one report for the tribunes, none for the other two.
  EXPECT_EQ(std::ssize(Reported("ButtonPressed")), ladder == "TribuneLadder");

  Launch();
  EXPECT_THAT(drillCalls, ElementsAre("init " + scene));
  driver.Tap("CloseOperationButton");
  AwaitLadder(ladder);
  EXPECT_THAT(Cards(), fresh);

  Launch();
  Hub().ShowOperationFailPanel(true, 0);
  LeaveEndPanel("ContinueButton");
  AwaitLadder(ladder);
  EXPECT_THAT(Cards(), fresh);

  Launch();
  // Raised before the panel, as a won mission would leave it: 1 means that one mission is done, so
  // the second becomes playable.
  driver.Set(counter, "1");
  Hub().ShowOperationSuccessPanel(true, 0, 0);
  LeaveEndPanel("NextButton");
  AwaitLadder(ladder);
  EXPECT_THAT(Cards(), ElementsAre("MISSION 1 done", "MISSION 2 play", "MISSION 3", "MISSION 4"));

  driver.Press(Key::Back);
  driver.Wait(0.1f);
  EXPECT_THAT(Cards(), IsEmpty());
  EXPECT_FALSE(HomeLayoutManager::PopupIsOpen);
}

INSTANTIATE_TEST_SUITE_P(Ladders, EachLadderTest,
                         testing::Values(Way{"SeatLadder", "StadCurrentMissionIndex", "airport_jam"},
                                         Way{"BoardingLadder", "BusCurrentMissionIndex", "bus_puzzle"},
                                         Way{"TribuneLadder", "TribuneCurrentMissionIndex",
                                             "TribuneCleanup"}));

TEST_F(LadderTest, APriceIsPaidOnPlay) {
  StartAtHome();
  // The counter is also what NeedOfMission takes: 26 gives 100 gold, shown on the card titled 27,
  // and the card titled 29 shows the 500 gold of 28.
  driver.Set("BusCurrentMissionIndex", "26");
  driver.Set("GoldCount", "100");
  Open("BoardingLadder");
  EXPECT_THAT(Cards(), ElementsAre("MISSION 26 done", "MISSION 27 play 100 gold", "MISSION 28 200 gold",
                                   "MISSION 29 500 gold"));
  calls.Forget();
  Launch();
  EXPECT_EQ(Saved("GoldCount").Int(), 0);
  EXPECT_THAT(Reported("ResourceChange"),
              ElementsAre(AllOf(HasSubstr("coin"), HasSubstr("-100"), HasSubstr("bomb_ui"))));

  driver.Tap("CloseOperationButton");
  driver.Home();
  // Beyond 38 the price is still 10 diamonds, so 13 leave 3.
  driver.Set("StadCurrentMissionIndex", "40");
  driver.Set("DiamondCount", "13");
  Open("SeatLadder");
  calls.Forget();
  Launch();
  EXPECT_EQ(Saved("DiamondCount").Int(), 3);
  EXPECT_THAT(Reported("ResourceChange"),
              ElementsAre(AllOf(HasSubstr("diamond"), HasSubstr("-10"), HasSubstr("shooter_ui"))));
}

TEST_F(LadderTest, OnlyAFinishedAdSkipsANeedThatIsNotMet) {
  StartAtHome();
  driver.Set("BusCurrentMissionIndex", "26");
  // 20 short of the 100 gold that the card asks, so it offers an ad in place of play.
  driver.Set("GoldCount", "80");
  driver.Service("ads", R"({"auto": "skip"})");
  Open("BoardingLadder");
  driver.Tap("MissionAdButton");
  driver.Wait(3);
  EXPECT_THAT(Cards(), Contains("MISSION 27 ad 100 gold"));

  driver.Service("ads", R"({"auto": "finish"})");
  Launch("MissionAdButton");
  EXPECT_THAT(drillCalls, ElementsAre("init bus_puzzle"));
  // The ad stands in for the whole price: the 80 gold is untouched.
  EXPECT_EQ(Saved("GoldCount").Int(), 80);
  EXPECT_THAT(calls.Lines("analytics", "event"), Contains(HasSubstr("bomb_mission")));
}

TEST_F(LadderTest, RanksHoldBackNeitherAFreeLadderNorTheTribunes) {
  Remotes(R"({"is_bomb_free": true})");
  StartAtHome();
  for (const char* counter :
       {"StadCurrentMissionIndex", "BusCurrentMissionIndex", "TribuneCurrentMissionIndex"}) {
    driver.Set(counter, "4");
  }
  // BoardingLadder comes last because it is still open after the loop, and the launch below plays
  // its free mission.
  for (const auto& [ladder, card] : {std::pair{"SeatLadder", "MISSION 5 ad"},
                                     {"TribuneLadder", "MISSION 5 play"},
                                     {"BoardingLadder", "MISSION 5 play"}}) {
    driver.Home();
    Open(ladder);
    EXPECT_THAT(Cards(), Contains(card)) << ladder;
  }
  const int gold = Saved("GoldCount").Int();
  Launch();
  EXPECT_EQ(Saved("GoldCount").Int(), gold);
}

struct CountedRace : Component, IRace {
  void Init() override {}
  void IncreaseCurrentCount() override {}
  // Counts the offer and returns true, since the count is never zero after the increment.
  bool ShowStarterPanel() override { return ++offers; }
  void HideStarterPanel() override {}

  int offers = 0;
};

TEST_F(LadderTest, ATutorialsLadderHoldsUpTheHomeQueueAndTheSeatLaddersThenOffersTheRace) {
  StartAtHome();
  CountedRace& race = Hub().GetNode().Add<CountedRace>();
  IRace::current = race;
  // Both requests are queued before either is served; the loop below expects them in this order,
  // Bomb at BoardingLadder and then Swat at SeatLadder.
  MainPageOrganizator::Instance()->SendTutorialRequest(TutorialTypes::Bomb);
  MainPageOrganizator::Instance()->SendTutorialRequest(TutorialTypes::Swat);
  for (const std::string ladder : {"BoardingLadder", "SeatLadder"}) {
    ASSERT_TRUE(driver.WaitFor([] { return TutorialFocuser::instance->IsActive(); }, 3)) << ladder;
    driver.Until(ladder + "Button");
    Open(ladder);
    EXPECT_FALSE(TutorialFocuser::instance->IsActive());
    // Still 0 on the second turn, so closing the first ladder offered nothing while another
    // tutorial was waiting.
    EXPECT_EQ(race.offers, 0);
    driver.Tap(ladder + "/CloseButton");
  }
  EXPECT_FALSE(MainPageOrganizator::Instance()->mainpageInUse);
  EXPECT_EQ(race.offers, 1);

  // Opened again with no tutorial pending, the ladder neither offers the race a second time nor
  // repeats its report.
  Open("SeatLadder");
  driver.Tap("SeatLadder/CloseButton");
  EXPECT_EQ(race.offers, 1);
  EXPECT_THAT(Reported("FTUE"), Contains(HasSubstr("airport_jam_tap_open")).Times(1));
}

}  // namespace
}  // namespace kestrow::playtest
